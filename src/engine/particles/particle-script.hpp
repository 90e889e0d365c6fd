#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/ease.hpp"
#include "engine/random.hpp"

namespace engine {

/// A particle is a row of numbers: these, then its registers.
enum ParticleSlot : std::uint8_t {
    PARTICLE_X,
    PARTICLE_Y,
    PARTICLE_DX,  ///< Layer units per second.
    PARTICLE_DY,
    PARTICLE_AGE,       ///< Steps.
    PARTICLE_LIFETIME,  ///< Steps.
    PARTICLE_SLOTS,
};

enum SpriteSlot : std::uint8_t {
    SPRITE_X,
    SPRITE_Y,
    SPRITE_SCALE_X,
    SPRITE_SCALE_Y,
    SPRITE_RED,
    SPRITE_GREEN,
    SPRITE_BLUE,
    SPRITE_GLOW,  ///< At 1 the sprite adds its light and hides nothing behind it.
    SPRITE_INDEX,
    SPRITE_OPACITY,
    SPRITE_ROTATION,  ///< Degrees.
    SPRITE_SLOTS,
};

using ParticleSprite = std::array<float, SPRITE_SLOTS>;

/// A flat list of operations over one particle and the sprite that it pushed last.
struct ParticleScript {
    enum class Code : std::uint8_t {
        COPY,
        RAND,
        ADD,
        SUB,
        MUL,
        DIV,         ///< Dividing by 0 gives 0.
        VEC_ANGLE,   ///< Degrees from the y axis towards the x axis.
        CYCLE,       ///< Runs back and forth between `b` and `c`.
        WRAP,        ///< Comes back in at `b` on reaching `c`.
        TIME,        ///< The age in seconds.
        EASE,        ///< From `a` at birth to `b` at death.
        EASE_DELTA,  ///< Adds the last step's change of that to the destination.
        SIN,         ///< Of degrees, as are the next two.
        COS,
        TAN,
        SPRITE,    ///< Pushes a plain sprite at the particle's position.
        RAND_VEC,  ///< A random direction, `a` to `b` long: x into the destination and y into `c`.
    };

    struct Operand {
        enum class Bank : std::uint8_t { CONSTANT, PARTICLE, SPRITE };

        static constexpr Operand constant(float number) { return {Bank::CONSTANT, 0, number}; }
        static constexpr Operand attribute(ParticleSlot slot) { return {Bank::PARTICLE, slot}; }
        static constexpr Operand attribute(SpriteSlot slot) { return {Bank::SPRITE, slot}; }
        /// Registers count from 1.
        static constexpr Operand reg(int number) {
            return {Bank::PARTICLE, static_cast<std::uint8_t>(PARTICLE_SLOTS + number - 1)};
        }

        constexpr bool operator==(const Operand&) const = default;

        Bank bank = Bank::CONSTANT;
        std::uint8_t slot = 0;
        float value = 0;
    };

    struct Operation {
        Code code = Code::COPY;
        Operand destination;
        Operand a;
        Operand b;
        Operand c;
        Ease curve = Ease::LINEAR;

        constexpr bool operator==(const Operation&) const = default;
    };

    std::vector<Operation> operations;

    /// The particle must carry every register that the script names. Sprites beyond `maxSprites` are lost.
    void run(std::span<float> particle, std::vector<ParticleSprite>& sprites, std::size_t maxSprites,
             Random& random) const;
};

}  // namespace engine
