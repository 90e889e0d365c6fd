#pragma once

#include "engine/geometry.hpp"
#include "game/effects/particle-helper.hpp"
#include "zbt/zbt-config.hpp"

namespace game::particles {

/// What an effect's script function sees: the builder, the constants that set one variant of the effect
/// apart from another, and the statements that most effects share.
class EffectScript {
public:
    using Value = script::Value;

    EffectScript(script::Builder& builder, const zbt::ZBT& zbt, engine::Color variantTint, int variantFrame)
        : p(builder.p),
          sp(builder.sp),
          tint(variantTint),
          frame(variantFrame),
          builder_(builder),
          zbt_(zbt) {}

    const script::Builder::AttributeGroup& p;
    const script::Builder::AttributeGroup& sp;
    const engine::Color tint;
    const int frame;  ///< Of the effect's picture in its deck.

    script::Variable operator[](std::string_view registerName) { return builder_[registerName]; }
    void sprite() { builder_.sprite(); }

    /// A distance or speed of the large views, as it is on this one.
    float units(float large) const { return zbt_.iPhoneAdjust(large); }
    Value randUnits(float low, float high) const { return script::rand(units(low), units(high)); }

    /// Carries the particle this far over its life, on top of its own motion.
    void moveBy(const Value& x, const Value& y, script::EaseType curve) {
        // Only the change counts, so one script serves wherever the particle is born.
        constexpr int ANYWHERE = 0;
        p["x"] = easeDelta(ANYWHERE, ANYWHERE + x, curve);
        p["y"] = easeDelta(ANYWHERE, ANYWHERE + y, curve);
    }

    void scale(const Value& x, const Value& y) {
        sp["sx"] = x;
        sp["sy"] = y;
    }
    void scale(const Value& both) { scale(both, sp["sx"]); }

    void color(const Value& r, const Value& g, const Value& b) {
        sp["r"] = r;
        sp["g"] = g;
        sp["b"] = b;
    }
    void applyTint() { color(tint.r, tint.g, tint.b); }
    /// A new colour in every step.
    void flicker() { color(script::rand(0, 1), script::rand(0, 1), script::rand(0, 1)); }

private:
    script::Builder& builder_;
    const zbt::ZBT& zbt_;
};

}  // namespace game::particles
