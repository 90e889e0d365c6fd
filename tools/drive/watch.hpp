#pragma once

#include "drive/harness.hpp"

namespace drive {

/// One thing that must always hold, whatever the player does. It sees every step and every input, and
/// throws `std::logic_error` with a complaint when it does not hold.
class Concern {
public:
    explicit Concern(Harness& harness) : harness_(harness) {}
    Concern(const Concern&) = delete;
    Concern& operator=(const Concern&) = delete;
    virtual ~Concern() = default;

    virtual void afterStep() {}
    virtual void beforeInput(const Input& /*input*/) {}
    virtual void afterInput(const Input& /*input*/) {}

protected:
    Harness& harness_;
};

class Continuity;
class NothingLeftAtTheMenu;

/// Every concern of the monkey, listed in monkey.hpp. It takes the harness's input hooks; the steps, the
/// visits to the menu and the games started from the chooser it is told of.
class Watch {
public:
    explicit Watch(Harness& harness);

    void afterStep();
    void atMenu();
    /// Whether a game of the mode was killed just after it was saved, and a Continue must bring back what
    /// the screen showed.
    bool expectsContinue(game::GameMode mode) const;
    /// A game of the mode has been started from the chooser, and a continued one has begun its level, with
    /// nothing done to it since.
    void started(game::GameMode mode, Harness::Start start);

private:
    template <class... Args>
    void each(void (Concern::*sees)(Args...), const auto&... args);

    std::vector<std::unique_ptr<Concern>> concerns_;
    NothingLeftAtTheMenu* menu_;
    Continuity* continuity_;
};

/// The pause dialog is open, whether the pause button or the back button opened it.
bool showsPauseDialog(const Harness& harness);

}  // namespace drive
