#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ease.hpp"
#include "engine/prop.hpp"

namespace engine {

/// The value-animation sequencer: commands that run one after another on one or more props.
///
///     Animation(flare).seekScl({2, 2}, 0.3).fadeOut(1).play(flare->scope(), [&] { ... });
///
/// A seek goes to a value, a move adds to whatever the value is meanwhile, and a set takes no time. The
/// targets are held weakly. Times are seconds; a command without one takes the animation's.
class Animation {
public:
    using Seconds = std::optional<double>;

    /// An animation of no prop: waits, callbacks and groups.
    Animation() = default;
    /// `fadeCurve` shapes the fades only; every other command is linear unless it names a curve.
    explicit Animation(const std::shared_ptr<Prop>& target, double seconds = 1, Ease fadeCurve = Ease::LINEAR)
        : targets_{target}, seconds_(seconds), fadeCurve_(fadeCurve) {}
    explicit Animation(Prop& target, double seconds = 1, Ease fadeCurve = Ease::LINEAR)
        : Animation(target.shared_from_this(), seconds, fadeCurve) {}

    /// The commands that follow act on this prop as well.
    Animation& also(const std::shared_ptr<Prop>& target);

    Animation& setLoc(Vec2 loc) { return seekLoc(loc, 0); }
    Animation& seekLoc(Vec2 loc, Seconds seconds = {}, Ease curve = Ease::LINEAR);
    Animation& moveLoc(Vec2 by, Seconds seconds = {}, Ease curve = Ease::LINEAR);
    Animation& setScl(Vec2 scl) { return seekScl(scl, 0); }
    Animation& seekScl(Vec2 scl, Seconds seconds = {}, Ease curve = Ease::LINEAR);
    Animation& moveScl(Vec2 by, Seconds seconds = {}, Ease curve = Ease::LINEAR);
    Animation& setRot(float angle);
    /// Turns the short way to the angle plus one whole turn: forward for an angle of 0 or more.
    Animation& seekRot(float angle, Seconds seconds = {}, Ease curve = Ease::LINEAR);
    Animation& moveRot(float by, Seconds seconds = {}, Ease curve = Ease::LINEAR);
    Animation& setColor(Color color) { return seekColor(color, 0); }
    Animation& seekColor(Color color, Seconds seconds = {}, Ease curve = Ease::LINEAR);
    Animation& moveColor(Color by, Seconds seconds = {}, Ease curve = Ease::LINEAR);
    Animation& fadeIn(Seconds seconds = {});
    Animation& fadeOut(Seconds seconds = {});
    Animation& setVisible(bool visible);
    Animation& setIndex(int index);
    Animation& wait(double seconds);
    Animation& callFunc(Callback callback);

    Animation& parallel(std::initializer_list<Animation> parts);
    Animation& sequence(std::initializer_list<Animation> parts);
    /// Repeats the body `count` times, or for ever.
    Animation& loop(const Animation& body, std::optional<int> count = {});

    /// Starts at the next step. Stopping it through the handle or the scope skips `onComplete`.
    ActionHandle play(Scope& scope, Callback onComplete = {}) const;

    /// The time that one step hands to the commands.
    struct Tick {
        double steps;  ///< Still to be used up.
        const Action& action;
    };
    /// Uses up time and answers whether it has finished, in which case it is ready to run again.
    using Command = std::function<bool(Tick&)>;

private:
    template <class MakeCommand>
    Animation& forEachTarget(MakeCommand make);
    template <class T>
    Animation& seek(T (Prop::*get)() const, void (Prop::*set)(T), T to, Seconds seconds, Ease curve);
    template <class T>
    Animation& move(T (Prop::*get)() const, void (Prop::*set)(T), T by, Seconds seconds, Ease curve);
    Animation& add(Command command);

    std::vector<std::weak_ptr<Prop>> targets_;
    double seconds_ = 1;
    Ease fadeCurve_ = Ease::LINEAR;
    std::vector<Command> commands_;
};

}  // namespace engine
