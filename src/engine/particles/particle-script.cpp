/*
 * Interprets a particle script in one pass over a flat list of operations. `run` works out the
 * particle's age as a share of its lifetime, then takes the operations in order, so a result left
 * in a register feeds those after it. Values meant for a later step have to be kept in the
 * particle's row, because the script itself stays unchanged and can serve many particles.
 */
#include "engine/particles/particle-script.hpp"

#include "engine/geometry.hpp"
#include "engine/loop.hpp"
#include "engine/particles/spread.hpp"

namespace engine {
namespace {

// `floor` rounds down below zero too, so from 0 to 10 a value of 12 gives 2 and -3 gives 7.
float wrap(float value, float low, float high) {
    const float span = high - low;
    return span == 0 ? low : value - span * std::floor((value - low) / span);
}

// Wraps over twice the span, then folds the upper half back: from 0 to 10, 13 stays 13 within 0 to
// 20 and comes out as 7.
float cycle(float value, float low, float high) {
    return high - std::abs(wrap(value, low, 2 * high - low) - high);
}

ParticleSprite plainSpriteAt(float x, float y) {
    ParticleSprite sprite;
    sprite.fill(1);
    sprite[SPRITE_X] = x;
    sprite[SPRITE_Y] = y;
    sprite[SPRITE_GLOW] = sprite[SPRITE_ROTATION] = 0;
    return sprite;
}

}  // namespace

void ParticleScript::run(std::span<float> particle, std::vector<ParticleSprite>& sprites,
                         std::size_t maxSprites, Random& random) const {
    // Takes the writes that have no sprite to go to.
    ParticleSprite unseen{};
    ParticleSprite* sprite = &unseen;
    const auto cell = [&](Operand operand) -> float& {
        return operand.bank == Operand::Bank::SPRITE ? (*sprite)[operand.slot] : particle[operand.slot];
    };
    const auto read = [&](Operand operand) {
        return operand.bank == Operand::Bank::CONSTANT ? operand.value : cell(operand);
    };
    const float age = particle[PARTICLE_AGE];
    const float now = age / particle[PARTICLE_LIFETIME];
    const float before = (age - 1) / particle[PARTICLE_LIFETIME];

    for (const Operation& op : operations) {
        const float a = read(op.a);
        const float b = read(op.b);
        float& out = cell(op.destination);
        switch (op.code) {
            case Code::COPY: out = a; break;
            case Code::RAND: out = random.real(a, b); break;
            case Code::ADD: out = a + b; break;
            case Code::SUB: out = a - b; break;
            case Code::MUL: out = a * b; break;
            case Code::DIV: out = b == 0 ? 0 : a / b; break;
            case Code::VEC_ANGLE: out = degrees(std::atan2(a, b)); break;
            case Code::CYCLE: out = cycle(a, b, read(op.c)); break;
            case Code::WRAP: out = wrap(a, b, read(op.c)); break;
            case Code::TIME: out = age / STEPS_PER_SECOND; break;
            case Code::EASE: out = lerp(a, b, ease(op.curve, now)); break;
            // Adding just the change leaves room for other operations to move the same
            // destination.
            case Code::EASE_DELTA: out += (b - a) * (ease(op.curve, now) - ease(op.curve, before)); break;
            case Code::SIN: out = std::sin(radians(a)); break;
            case Code::COS: out = std::cos(radians(a)); break;
            case Code::TAN: out = std::tan(radians(a)); break;
            case Code::SPRITE:
                // From here on, sprite operands mean this new sprite. In a full list they go to
                // `unseen` rather than spoil the sprite before.
                sprite = sprites.size() < maxSprites ? &sprites.emplace_back() : &unseen;
                *sprite = plainSpriteAt(particle[PARTICLE_X], particle[PARTICLE_Y]);
                break;
            case Code::RAND_VEC: {
                const Vec2 vector = randomVector(random, {a, b});
                out = vector.x;
                cell(op.c) = vector.y;
                break;
            }
        }
    }
}

}  // namespace engine
