#pragma once

#include "engine/action.hpp"

namespace zbt {

/// One-shot timers on simulated time. They stand still while the engine is paused and end with their scope.
struct ZBTTimer {
    using Handle = engine::ActionHandle;

    /// A span of 0 calls the function at once. Otherwise the handle is spent before the function is called.
    static Handle startTimer(engine::Scope& scope, double seconds, engine::Callback function) {
        if (seconds != 0) return scope.after(seconds, std::move(function));
        function();
        return {};
    }

    static void cancelTimer(Handle& handle) { handle.stop(); }

    /// Starts a timer in place of the one that `handle` may still hold.
    static void restartTimer(Handle& handle, engine::Scope& scope, double seconds,
                             engine::Callback function) {
        cancelTimer(handle);
        handle = startTimer(scope, seconds, std::move(function));
    }
};

}  // namespace zbt
