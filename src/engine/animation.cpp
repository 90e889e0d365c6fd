/*
 * Builds animations from commands: functions that use up time from a tick and tell whether they
 * have finished. The public methods append commands to a list, and `play` copies the list into an
 * action that hands it one step of time per update. What a command leaves of a step goes to the
 * next one, so lengths that are not whole steps do not drift. Commands reset themselves on
 * finishing, which is what lets a loop run them again. If a target is gone, its commands still
 * take their time but change nothing.
 */
#include "engine/animation.hpp"

#include "engine/loop.hpp"

namespace engine {
namespace {

using Command = Animation::Command;
using Tick = Animation::Tick;

/// What a timed command has covered, as shares of the whole way.
struct Progress {
    bool starts = false;
    // The share reached at the previous call, so `now - before` is the part that falls to this
    // call.
    float before = 0;
    float now = 0;
};

template <class Apply>
Command timed(double seconds, Ease curve, Apply apply) {
    // The state lives in the closure, so copying a command copies its progress too. Commands in an
    // `Animation` are never run themselves, and every `play` starts from a fresh copy.
    return [length = seconds * STEPS_PER_SECOND, curve, apply, elapsed = 0.0,
            covered = 0.0f](Tick& tick) mutable {
        constexpr double SLACK = 1e-4;
        // A command reached with no time left in the step stays at 0 and starts again in the next,
        // so a seek then reads its starting value anew.
        const bool starts = elapsed == 0;
        // With a length of 1.5 steps, the first step uses 1 and reaches a share of 0.67; the
        // second uses 0.5 and leaves 0.5 for the next command.
        const double used = std::clamp(length - elapsed, 0.0, tick.steps);
        tick.steps -= used;
        elapsed += used;
        // The slack absorbs rounding in the summed time, which could otherwise cost an extra step
        // for a tiny remainder.
        const bool done = elapsed >= length - SLACK;
        // The end is exactly 1, whatever the curve yields. This also keeps a command of length 0
        // from dividing by zero: it is done at its first call, even in a tick with no time left.
        const float now = done ? 1 : ease(curve, static_cast<float>(elapsed / length));
        apply(Progress{starts, covered, now});
        covered = done ? 0 : now;
        if (done) elapsed = 0;
        return done;
    };
}

template <class Apply>
Command tween(const std::weak_ptr<Prop>& target, double seconds, Ease curve, Apply apply) {
    return timed(seconds, curve, [target, apply](Progress progress) mutable {
        if (const auto prop = target.lock()) apply(*prop, progress);
    });
}

Command inOrder(std::vector<Command> commands) {
    return [commands = std::move(commands), next = std::size_t{0}](Tick& tick) mutable {
        for (; next < commands.size(); ++next) {
            // `next` survives between steps, so an unfinished command is resumed where it stood.
            // The test before each command stops the rest once a callback has ended the animation.
            if (!tick.action.isActive() || !commands[next](tick)) return false;
        }
        next = 0;
        return true;
    };
}

Command together(std::vector<Command> commands) {
    if (commands.size() == 1) return std::move(commands.front());
    // With no commands at all the group finishes at once and uses no time, as happens to a seek in
    // an animation without targets.
    std::vector<bool> finished(commands.size());
    return [commands = std::move(commands), finished](Tick& tick) mutable {
        bool done = true;
        double left = tick.steps;
        for (std::size_t i = 0; i < commands.size(); ++i) {
            if (finished[i]) continue;
            // Each command gets its own copy of the tick, since they run side by side. The group
            // has used as much as its longest user in this step: if one leaves 0.7 and another
            // 0.2, then 0.2 is passed on.
            Tick own = tick;
            finished[i] = tick.action.isActive() && commands[i](own);
            done = done && finished[i];
            left = std::min(left, own.steps);
        }
        tick.steps = left;
        if (done) finished.assign(finished.size(), false);
        return done;
    };
}

class Playback final : public Action {
public:
    Playback(Command command, Callback onComplete)
        : command_(std::move(command)), onComplete_(std::move(onComplete)) {}

private:
    void update() override {
        Tick tick{1, *this};
        // The last command may itself have stopped the animation, in which case `onComplete` must
        // not run.
        if (!command_(tick) || !isActive()) return;
        dispose();
        if (onComplete_) onComplete_();
    }

    Command command_;
    Callback onComplete_;
};

}  // namespace

Animation& Animation::add(Command command) {
    commands_.push_back(std::move(command));
    return *this;
}

template <class MakeCommand>
Animation& Animation::forEachTarget(MakeCommand make) {
    // One command per target, so each prop keeps a starting value of its own.
    std::vector<Command> commands;
    for (const auto& target : targets_) commands.push_back(make(target));
    return add(together(std::move(commands)));
}

template <class T>
Animation& Animation::seek(T (Prop::*get)() const, void (Prop::*set)(T), T to, Seconds seconds, Ease curve) {
    return forEachTarget([&](const auto& target) {
        return tween(target, seconds.value_or(seconds_), curve,
                     [=, from = T{}](Prop& prop, Progress p) mutable {
                         // Read when the command starts and not when it is built, so it takes in
                         // what earlier commands did.
                         if (p.starts) from = (prop.*get)();
                         (prop.*set)(lerp(from, to, p.now));
                     });
    });
}

template <class T>
Animation& Animation::move(T (Prop::*get)() const, void (Prop::*set)(T), T by, Seconds seconds, Ease curve) {
    return forEachTarget([&](const auto& target) {
        // Adds only this call's part to the present value, so changes made by others survive: for
        // a move by 10, going from a share of 0.25 to 0.5 adds 2.5.
        return tween(target, seconds.value_or(seconds_), curve,
                     [=](Prop& prop, Progress p) { (prop.*set)((prop.*get)() + by * (p.now - p.before)); });
    });
}

Animation& Animation::also(const std::shared_ptr<Prop>& target) {
    targets_.push_back(target);
    return *this;
}

Animation& Animation::seekLoc(Vec2 loc, Seconds seconds, Ease curve) {
    return seek(&Prop::getLoc, &Prop::setLoc, loc, seconds, curve);
}

Animation& Animation::moveLoc(Vec2 by, Seconds seconds, Ease curve) {
    return move(&Prop::getLoc, &Prop::setLoc, by, seconds, curve);
}

Animation& Animation::seekScl(Vec2 scl, Seconds seconds, Ease curve) {
    return seek(&Prop::getScl, &Prop::setScl, scl, seconds, curve);
}

Animation& Animation::moveScl(Vec2 by, Seconds seconds, Ease curve) {
    return move(&Prop::getScl, &Prop::setScl, by, seconds, curve);
}

Animation& Animation::setRot(float angle) {
    // Uses the plain seek, because `seekRot` would add a whole turn.
    return seek(&Prop::getRot, &Prop::setRot, angle, 0, Ease::LINEAR);
}

Animation& Animation::seekRot(float angle, Seconds seconds, Ease curve) {
    return forEachTarget([&](const auto& target) {
        return tween(
            target, seconds.value_or(seconds_), curve, [angle, from = 0.0f](Prop& prop, Progress p) mutable {
                if (p.starts) from = prop.getRot();
                // The remainder lies between -180 and 180. From 350 to 10 it is 20, so the turn is
                // 380 and ends at 730, which is the same direction as 10.
                const float turn = std::remainder(angle - from, 360.0f) + (angle >= 0 ? 360.0f : -360.0f);
                prop.setRot(from + turn * p.now);
            });
    });
}

Animation& Animation::moveRot(float by, Seconds seconds, Ease curve) {
    return move(&Prop::getRot, &Prop::setRot, by, seconds, curve);
}

Animation& Animation::seekColor(Color color, Seconds seconds, Ease curve) {
    return seek(&Prop::getColor, &Prop::setColor, color, seconds, curve);
}

Animation& Animation::moveColor(Color by, Seconds seconds, Ease curve) {
    return move(&Prop::getColor, &Prop::setColor, by, seconds, curve);
}

Animation& Animation::fadeIn(Seconds seconds) {
    // The colour is set first, so the fade starts from transparent whatever the prop showed
    // before. `fadeOut` likewise jumps to white.
    return setColor(TRANSPARENT).seekColor(WHITE, seconds, fadeCurve_);
}

Animation& Animation::fadeOut(Seconds seconds) {
    return setColor(WHITE).seekColor(TRANSPARENT, seconds, fadeCurve_);
}

Animation& Animation::setVisible(bool visible) {
    return forEachTarget([&](const auto& target) {
        return tween(target, 0, Ease::LINEAR, [visible](Prop& prop, Progress) { prop.setVisible(visible); });
    });
}

Animation& Animation::setIndex(int index) {
    return forEachTarget([&](const auto& target) {
        return tween(target, 0, Ease::LINEAR, [index](Prop& prop, Progress) { prop.setIndex(index); });
    });
}

Animation& Animation::wait(double seconds) {
    return add(timed(seconds, Ease::LINEAR, [](Progress) {}));
}

Animation& Animation::callFunc(Callback callback) {
    return add([callback = std::move(callback)](Tick&) {
        callback();
        return true;
    });
}

Animation& Animation::parallel(std::initializer_list<Animation> parts) {
    std::vector<Command> commands;
    // Each part keeps its own targets and runs its commands in order, beside the other parts.
    for (const Animation& part : parts) commands.push_back(inOrder(part.commands_));
    return add(together(std::move(commands)));
}

Animation& Animation::sequence(std::initializer_list<Animation> parts) {
    for (const Animation& part : parts) add(inOrder(part.commands_));
    return *this;
}

Animation& Animation::loop(const Animation& body, std::optional<int> count) {
    // Time left by one round flows into the next: a body of 0.4 steps completes two rounds in one
    // step and gets halfway through the third. A count of 0 finishes at once.
    return add([round = inOrder(body.commands_), count, rounds = 0](Tick& tick) mutable {
        while (!count || rounds < *count) {
            const double before = tick.steps;
            if (!round(tick)) return false;
            ++rounds;
            // An endless body that takes no time runs once a step rather than hanging the game.
            if (!count && tick.steps == before) return false;
        }
        rounds = 0;
        return true;
    });
}

ActionHandle Animation::play(Scope& scope, Callback onComplete) const {
    return scope.start(std::make_shared<Playback>(inOrder(commands_), std::move(onComplete)));
}

}  // namespace engine
