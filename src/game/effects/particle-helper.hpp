#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/particles/particle-script.hpp"

/// Compiles plain arithmetic over named values into particle scripts:
///
///     makeParticleScript([](Builder& s) {
///         s.sprite();
///         s.sp["rot"] = ease(0, s["rRot"] * 2, EaseType::EASE_IN);
///     }, regs);
namespace game::script {

using EaseType = engine::Ease;
using Operand = engine::ParticleScript::Operand;

inline constexpr int MAXREG = 32;

/// Hands out registers. An init and a render script built on one table agree on every name.
class RegisterTable {
public:
    /// How many registers a particle must carry.
    int size() const { return static_cast<int>(list_.size()); }

    /// The register of a name, for good; without a name, a temporary. Throws when none is left.
    Operand getReg(std::string_view name = {});
    void freeTemporaries();

private:
    struct Register {
        std::string name;
        bool isHeld = false;
    };

    std::vector<Register> list_;
};

/// An expression. Making one emits nothing, and each statement that uses it compiles it anew.
struct Value {
    Value(double number) : id("number"), leaf(Operand::constant(static_cast<float>(number))) {}
    Value(int number) : Value(static_cast<double>(number)) {}
    Value(bool) = delete;
    Value(std::string_view kind, std::vector<Value> inputs, EaseType curve = EaseType::LINEAR)
        : id(kind), operands(std::move(inputs)), easeType(curve) {}

    std::string id;
    std::vector<Value> operands;
    EaseType easeType = EaseType::LINEAR;
    std::optional<Operand> leaf;  ///< Of a number or an attribute.
    std::string name;             ///< Of a register.
};

Value operator+(const Value& a, const Value& b);
Value operator-(const Value& a, const Value& b);
Value operator*(const Value& a, const Value& b);
Value operator/(const Value& a, const Value& b);
// `engine::ParticleScript::Code` says what each of these computes.
Value rand(const Value& a, const Value& b);
Value vecAngle(const Value& a, const Value& b);
Value cycle(const Value& a, const Value& b, const Value& c);
Value wrap(const Value& a, const Value& b, const Value& c);
Value ease(const Value& a, const Value& b, EaseType curve = EaseType::LINEAR);
Value easeDelta(const Value& a, const Value& b, EaseType curve = EaseType::LINEAR);
Value sin(const Value& a);
Value cos(const Value& a);
Value tan(const Value& a);

class Builder;

/// A named register or an attribute. Assigning to it is a statement of the script.
class Variable : public Value {
public:
    Variable(Builder& builder, std::string_view registerName);
    Variable(Builder& builder, Operand attribute);
    Variable(const Variable&) = default;

    void operator=(const Value& value) const;
    void operator=(const Variable& other) const { *this = static_cast<const Value&>(other); }

private:
    Builder& builder_;
};

/// What a script function writes to.
class Builder {
public:
    struct Member {
        std::string_view name;
        Operand attribute;
    };

    struct AttributeGroup {
        Builder& builder;
        std::span<const Member> members;

        /// Throws for a name that the group does not have.
        Variable operator[](std::string_view name) const;
    };

    explicit Builder(RegisterTable& regs);
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;

    engine::ParticleScript script;
    const AttributeGroup p;   ///< The particle: x, y, dx, dy.
    const AttributeGroup sp;  ///< Its latest sprite: x, y, sx, sy, r, g, b, glow, idx, opacity, rot.
    const Value time{"time", {}};

    Variable operator[](std::string_view registerName) { return {*this, registerName}; }

    // These two emit at once and are no statements: temporaries stay held until the next assignment ends.
    void sprite();
    void randVec(const Variable& x, const Variable& y, const Value& minLength, const Value& maxLength);

private:
    friend class Variable;

    void assign(const Variable& variable, const Value& value);
    void allocateNames(const Value& value);
    Operand compile(const Value& value, std::optional<Operand> destination = std::nullopt);

    RegisterTable& regs_;
};

/// Runs the script function once. Whatever it captures enters the script as a constant.
engine::ParticleScript makeParticleScript(const std::function<void(Builder&)>& function, RegisterTable& regs);
engine::ParticleScript makeParticleScript(const std::function<void(Builder&)>& function);

}  // namespace game::script
