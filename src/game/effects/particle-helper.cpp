/*
 * Turns expression trees into the flat operation list of a particle script. Operators and
 * functions only build Value nodes; assigning to a Variable makes the Builder walk the tree, emit
 * operations for the operands first, and write the result into a register or attribute. The
 * RegisterTable behind the Builder maps names to registers and lends out temporaries. It can
 * outlive a Builder, which is how two scripts built one after the other share their named
 * registers.
 */
#include "game/effects/particle-helper.hpp"

#include <algorithm>
#include <stdexcept>

namespace game::script {
namespace {

using Code = engine::ParticleScript::Code;

constexpr Builder::Member PARTICLE_MEMBERS[]{
    {"x", Operand::attribute(engine::PARTICLE_X)},
    {"y", Operand::attribute(engine::PARTICLE_Y)},
    {"dx", Operand::attribute(engine::PARTICLE_DX)},
    {"dy", Operand::attribute(engine::PARTICLE_DY)},
};

constexpr Builder::Member SPRITE_MEMBERS[]{
    {"x", Operand::attribute(engine::SPRITE_X)},
    {"y", Operand::attribute(engine::SPRITE_Y)},
    {"sx", Operand::attribute(engine::SPRITE_SCALE_X)},
    {"sy", Operand::attribute(engine::SPRITE_SCALE_Y)},
    {"r", Operand::attribute(engine::SPRITE_RED)},
    {"g", Operand::attribute(engine::SPRITE_GREEN)},
    {"b", Operand::attribute(engine::SPRITE_BLUE)},
    {"glow", Operand::attribute(engine::SPRITE_GLOW)},
    {"idx", Operand::attribute(engine::SPRITE_INDEX)},
    {"opacity", Operand::attribute(engine::SPRITE_OPACITY)},
    {"rot", Operand::attribute(engine::SPRITE_ROTATION)},
};

struct Kind {
    std::string_view id;
    Code code;
};

// Ties the id strings given to Value nodes to operation codes. A new function needs its id here
// too, or compile throws when it meets the node.
constexpr Kind KINDS[]{
    {"rand", Code::RAND},
    {"add", Code::ADD},
    {"sub", Code::SUB},
    {"mul", Code::MUL},
    {"div", Code::DIV},
    {"vecAngle", Code::VEC_ANGLE},
    {"cycle", Code::CYCLE},
    {"wrap", Code::WRAP},
    {"time", Code::TIME},
    {"ease", Code::EASE},
    {"easeDelta", Code::EASE_DELTA},
    {"sin", Code::SIN},
    {"cos", Code::COS},
    {"tan", Code::TAN},
};

}  // namespace

Operand RegisterTable::getReg(std::string_view name) {
    auto found = name.empty() ? list_.end() : std::ranges::find(list_, name, &Register::name);
    if (found == list_.end()) {
        // A new name or a temporary takes the first slot that is neither named nor held, and the
        // table grows only when there is none. A slot that gets a name is never lent out again.
        found = std::ranges::find_if(list_, [](const Register& r) { return r.name.empty() && !r.isHeld; });
    }
    if (found == list_.end()) {
        if (size() == MAXREG) {
            throw std::runtime_error("too many registers.." + (name.empty() ? "" : ':' + std::string(name)));
        }
        found = list_.emplace(list_.end());
    }
    *found = {.name = std::string(name), .isHeld = name.empty()};
    // Registers count from 1, so the first slot is register 1.
    return Operand::reg(static_cast<int>(found - list_.begin()) + 1);
}

void RegisterTable::freeTemporaries() {
    // Slots are released but not removed, so `size()` never shrinks and covers the largest need so
    // far.
    for (Register& reg : list_) reg.isHeld = false;
}

// clang-format off
Value operator+(const Value& a, const Value& b) { return {"add", {a, b}}; }
Value operator-(const Value& a, const Value& b) { return {"sub", {a, b}}; }
Value operator*(const Value& a, const Value& b) { return {"mul", {a, b}}; }
Value operator/(const Value& a, const Value& b) { return {"div", {a, b}}; }
Value rand(const Value& a, const Value& b) { return {"rand", {a, b}}; }
Value vecAngle(const Value& a, const Value& b) { return {"vecAngle", {a, b}}; }
Value cycle(const Value& a, const Value& b, const Value& c) { return {"cycle", {a, b, c}}; }
Value wrap(const Value& a, const Value& b, const Value& c) { return {"wrap", {a, b, c}}; }
Value ease(const Value& a, const Value& b, EaseType curve) { return {"ease", {a, b}, curve}; }
Value easeDelta(const Value& a, const Value& b, EaseType curve) { return {"easeDelta", {a, b}, curve}; }
Value sin(const Value& a) { return {"sin", {a}}; }
Value cos(const Value& a) { return {"cos", {a}}; }
Value tan(const Value& a) { return {"tan", {a}}; }
// clang-format on

Variable::Variable(Builder& builder, std::string_view registerName) : Value("reg", {}), builder_(builder) {
    name = registerName;
}

Variable::Variable(Builder& builder, Operand attribute) : Value("node", {}), builder_(builder) {
    leaf = attribute;
}

void Variable::operator=(const Value& value) const {
    builder_.assign(*this, value);
}

Variable Builder::AttributeGroup::operator[](std::string_view name) const {
    const auto member = std::ranges::find(members, name, &Member::name);
    if (member == members.end()) throw std::runtime_error("unkown script node name:" + std::string(name));
    return {builder, member->attribute};
}

Builder::Builder(RegisterTable& regs) : p{*this, PARTICLE_MEMBERS}, sp{*this, SPRITE_MEMBERS}, regs_(regs) {
    // The previous script on this table may have ended with temporaries still held. Names stay,
    // which keeps its registers intact for this script.
    regs_.freeTemporaries();
}

void Builder::sprite() {
    script.operations.push_back({.code = Code::SPRITE});
}

void Builder::randVec(const Variable& x, const Variable& y, const Value& minLength, const Value& maxLength) {
    // Names get their registers in the order x, y, minLength, maxLength, before a length that is
    // an expression can claim a temporary.
    for (const Value& value : std::initializer_list<Value>{x, y, minLength, maxLength}) allocateNames(value);
    script.operations.push_back({.code = Code::RAND_VEC,
                                 .destination = compile(x),
                                 .a = compile(minLength),
                                 .b = compile(maxLength),
                                 .c = compile(y)});
}

void Builder::assign(const Variable& variable, const Value& value) {
    allocateNames(value);
    // On an empty table, `s["a"] = (s["b"] + 1) * 2` gives b register 1 and a register 2. The sum
    // goes to temporary 3, then the product of register 3 and 2 goes to register 2, and 3 is free
    // again.
    compile(value, compile(variable));
    regs_.freeTemporaries();
}

/// Left to right. Allocating as the expression is made would leave the order to the C++ compiler.
void Builder::allocateNames(const Value& value) {
    if (!value.name.empty()) regs_.getReg(value.name);
    for (const Value& operand : value.operands) allocateNames(operand);
}

Operand Builder::compile(const Value& value, std::optional<Operand> destination) {
    // Numbers, attributes and named registers need no operation of their own: they serve directly
    // as operands, and cost a COPY only when they are the whole assigned value. A Variable with an
    // empty register name has neither name nor leaf, so it ends in the throw below.
    if (const auto source = value.name.empty() ? value.leaf : regs_.getReg(value.name)) {
        if (destination) script.operations.push_back({Code::COPY, *destination, *source});
        return destination.value_or(*source);
    }
    const auto* kind = std::ranges::find(KINDS, value.id, &Kind::id);
    if (kind == std::end(KINDS)) throw std::runtime_error("todo node type:" + value.id);

    // Only the outermost operation writes the destination, and nested ones write temporaries. A
    // variable can therefore appear anywhere in its own new value and still be read with its old
    // content.
    const Operand result = destination ? *destination : regs_.getReg();
    std::array<Operand, 3> inputs;
    // Operands are emitted before the operation that reads them. A fourth operand would make `at`
    // throw.
    for (std::size_t i = 0; i < value.operands.size(); ++i) inputs.at(i) = compile(value.operands[i]);
    script.operations.push_back({kind->code, result, inputs[0], inputs[1], inputs[2], value.easeType});
    return result;
}

engine::ParticleScript makeParticleScript(const std::function<void(Builder&)>& function,
                                          RegisterTable& regs) {
    Builder builder(regs);
    function(builder);
    return std::move(builder.script);
}

engine::ParticleScript makeParticleScript(const std::function<void(Builder&)>& function) {
    // This table ends with the call, so the script cannot share names with another one.
    RegisterTable regs;
    return makeParticleScript(function, regs);
}

}  // namespace game::script
