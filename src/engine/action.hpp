#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

using Callback = std::function<void()>;

/// Something that a scope can end: an action or a prop.
class Disposable {
public:
    Disposable() = default;
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;
    virtual ~Disposable() = default;

    /// Ends it. Disposing twice is harmless.
    virtual void dispose() = 0;
};

/// Work spread over steps. The action tree owns it from `Scope::start` until it ends.
class Action : public Disposable {
public:
    void dispose() final { active_ = false; }
    bool isActive() const { return active_; }

    bool isPaused = false;
    /// Called if the action's root is thrown away while the action still runs.
    Callback onDropped;

protected:
    /// One step. An action ends by disposing itself.
    virtual void update() = 0;

private:
    friend class ActionTree;
    bool active_ = true;
};

/// A weak reference to an action. Once the action has ended or been dropped, every call is harmless.
class ActionHandle {
public:
    ActionHandle() = default;
    explicit ActionHandle(const std::shared_ptr<Action>& action) : action_(action) {}

    bool isActive() const;
    void stop();
    void pause();
    void resume();
    /// For work that must be wound up even if the pause it stands in is never resumed.
    ActionHandle& whenDropped(Callback callback);

private:
    std::weak_ptr<Action> action_;
};

/// Runs actions in the order they were started. An action first runs in the step after its start.
class ActionTree {
public:
    void update();

    /// Sets the running root aside and carries on with an empty one. Does nothing while one is aside.
    void detachRoot();
    /// Brings the detached root back and throws the temporary one away.
    void reattachRoot();
    /// Throws the detached root away; the temporary one becomes the root for good.
    void dropDetachedRoot();

    /// Running and detached actions.
    std::size_t size() const;

private:
    friend class Scope;
    using Root = std::vector<std::shared_ptr<Action>>;

    static void drop(Root& root);

    std::shared_ptr<Root> root_ = std::make_shared<Root>();
    std::shared_ptr<Root> detached_;
};

/// The lifetime of a scene, a game or a display object. Every action starts in a scope and stops with
/// it, so no callback outlives what it touches. Declare a scope after the members its callbacks use.
class Scope {
public:
    explicit Scope(ActionTree& tree) : tree_(tree) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { clear(); }

    ActionHandle start(std::shared_ptr<Action> action);
    /// A one-shot timer, already spent when it calls back.
    ActionHandle after(double seconds, Callback callback);
    /// An engine thread: runs at the next update, under the root that is running now.
    ActionHandle nextStep(Callback callback) { return after(0, std::move(callback)); }
    ActionHandle everyStep(Callback callback);

    /// For a callback that someone else keeps and calls: it does nothing once the scope has ended.
    Callback bind(Callback callback);

    /// Disposes the object when the scope ends, unless it is gone by then. Does not keep it alive.
    template <class T>
    std::shared_ptr<T> adopt(std::shared_ptr<T> object) {
        track(object);
        return object;
    }

    /// Ends everything started or adopted so far. The scope can be used again.
    void clear();

private:
    void track(std::weak_ptr<Disposable> member);

    ActionTree& tree_;
    std::vector<std::weak_ptr<Disposable>> members_;
};

}  // namespace engine
