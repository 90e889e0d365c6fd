/*
 * Runs callbacks step by step and ties them to lifetimes. A scope hands its actions to the tree's
 * running root and keeps weak references to them; the tree's update runs the active, unpaused ones
 * in order and then frees those that have ended. Ending an action merely clears its flag, so it
 * can happen in the middle of an update. Detaching puts an empty root in place, which freezes the
 * actions of the old one.
 */
#include "engine/action.hpp"

#include <algorithm>
#include <utility>

#include "engine/loop.hpp"

namespace engine {
namespace {

class Timer final : public Action {
public:
    Timer(double seconds, Callback callback) : stepsLeft_(stepsIn(seconds)), callback_(std::move(callback)) {}

private:
    void update() override {
        // Counts down before testing, so a count of 0 and a count of 1 both fire at the first
        // update.
        if (--stepsLeft_ > 0) return;
        dispose();
        callback_();
    }

    int stepsLeft_;
    Callback callback_;
};

class Repeater final : public Action {
public:
    explicit Repeater(Callback callback) : callback_(std::move(callback)) {}

private:
    void update() override { callback_(); }

    Callback callback_;
};

bool isRunning(const std::shared_ptr<Action>& action) {
    return action->isActive();
}

}  // namespace

bool ActionHandle::isActive() const {
    const auto action = action_.lock();
    return action && action->isActive();
}

void ActionHandle::stop() {
    if (const auto action = action_.lock()) action->dispose();
}

void ActionHandle::pause() {
    if (const auto action = action_.lock()) action->isPaused = true;
}

void ActionHandle::resume() {
    if (const auto action = action_.lock()) action->isPaused = false;
}

ActionHandle& ActionHandle::whenDropped(Callback callback) {
    if (const auto action = action_.lock()) action->onDropped = std::move(callback);
    return *this;
}

void ActionTree::update() {
    // An action may start others, or swap the root: nothing of a root runs once it has been set aside.
    const std::shared_ptr<Root> root = root_;
    // Fixed before the loop, so an action started during this step is appended and waits for the
    // next. The append may move the vector's storage, but the actions themselves stay where they
    // are.
    const std::size_t count = root->size();
    for (std::size_t i = 0; i < count && root == root_; ++i) {
        Action& action = *(*root)[i];
        if (action.isActive() && !action.isPaused) action.update();
    }
    // Freeing a callback may start an action, so the ended ones are freed only once the root is in order.
    Root ended;
    for (auto& action : *root) {
        if (!action->isActive()) ended.push_back(std::move(action));
    }
    // The ended actions were moved out, leaving null pointers; removing these keeps the others in
    // starting order.
    std::erase(*root, nullptr);
}

void ActionTree::detachRoot() {
    if (!detached_) detached_ = std::exchange(root_, std::make_shared<Root>());
}

void ActionTree::reattachRoot() {
    if (!detached_) return;
    // After the swap the temporary root is the detached one, so the call below drops that and not
    // the root just brought back.
    std::swap(root_, detached_);
    dropDetachedRoot();
}

void ActionTree::dropDetachedRoot() {
    // Cleared before the callbacks run, so one of them may detach a root again.
    if (const auto root = std::exchange(detached_, nullptr)) drop(*root);
}

void ActionTree::drop(Root& root) {
    // The root being dropped is no longer the running one, so work started by `onDropped` goes
    // elsewhere and cannot disturb this loop.
    for (const auto& action : root) {
        if (!action->isActive()) continue;
        action->dispose();
        if (action->onDropped) action->onDropped();
    }
}

std::size_t ActionTree::size() const {
    auto count = std::ranges::count_if(*root_, isRunning);
    if (detached_) count += std::ranges::count_if(*detached_, isRunning);
    return static_cast<std::size_t>(count);
}

ActionHandle Scope::start(std::shared_ptr<Action> action) {
    track(action);
    return ActionHandle(tree_.root_->emplace_back(std::move(action)));
}

ActionHandle Scope::after(double seconds, Callback callback) {
    return start(std::make_shared<Timer>(seconds, std::move(callback)));
}

ActionHandle Scope::everyStep(Callback callback) {
    return start(std::make_shared<Repeater>(std::move(callback)));
}

Callback Scope::bind(Callback callback) {
    struct Hold : Disposable {
        void dispose() override { isOver = true; }
        bool isOver = false;
    };
    // The scope refers to the hold weakly; the returned callback owns it, and copies of the
    // callback share it.
    auto hold = adopt(std::make_shared<Hold>());
    return [hold = std::move(hold), callback = std::move(callback)] {
        if (!hold->isOver) callback();
    };
}

void Scope::clear() {
    // Disposing a member may start more work in this very scope.
    while (!members_.empty()) {
        // The list is emptied before the loop, so members added meanwhile go into a new list,
        // which the outer loop then takes up.
        for (const auto& member : std::exchange(members_, {})) {
            if (const auto alive = member.lock()) alive->dispose();
        }
    }
}

void Scope::track(std::weak_ptr<Disposable> member) {
    // Expired members are swept out only when the vector is full: if 5 of 8 have expired, 3 remain
    // and it need not grow.
    if (members_.size() == members_.capacity()) {
        std::erase_if(members_, [](const auto& old) { return old.expired(); });
    }
    members_.push_back(std::move(member));
}

}  // namespace engine
