#pragma once

#include "bake-sound/signal.hpp"

namespace bake_sound {

/// A two-pole state-variable filter: it stays stable however fast its frequency is swept.
class Filter {
public:
    struct Output {
        double low;
        double band;  ///< Unity gain at the centre.
        double high;
    };

    explicit Filter(double hertz = 1000, double q = 0.707) { tune(hertz, q); }

    void tune(double hertz, double q);

    Output step(double input) {
        const double high = (input - (damping_ + slope_) * band_ - low_) * scale_;
        const double band = slope_ * high + band_;
        const double low = slope_ * band + low_;
        band_ = 2 * band - band_ + kDenormalGuard;
        low_ = 2 * low - low_;
        return {low, band * damping_, high};
    }

private:
    /// Keeps a dying state out of the denormal range, where arithmetic is many times slower.
    static constexpr double kDenormalGuard = 1e-20;

    double slope_ = 0;
    double damping_ = 0;
    double scale_ = 0;
    double band_ = 0;
    double low_ = 0;
};

void lowPass(Signal& signal, double hertz);
void highPass(Signal& signal, double hertz);

}  // namespace bake_sound
