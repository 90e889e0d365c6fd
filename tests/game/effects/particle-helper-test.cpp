/*
 * Checks how expressions written in C++ become the operations of a particle script. A build runs a
 * function on a Builder, where assignments and calls emit operations, and names and intermediate
 * results take numbered registers. A RegisterTable passed to several builds carries the names from
 * one to the next. The tests compare the exact operations and register numbers, and the messages
 * of builds that fail.
 */
#include "game/effects/particle-helper.hpp"

#include <gmock/gmock.h>

namespace game::script {
namespace {

using Code = engine::ParticleScript::Code;
using Operation = engine::ParticleScript::Operation;
using testing::ElementsAre;

constexpr auto reg = Operand::reg;
constexpr auto number = Operand::constant;
constexpr auto X = Operand::attribute(engine::PARTICLE_X);
constexpr auto ROT = Operand::attribute(engine::SPRITE_ROTATION);

// Returns an empty string if the build succeeds. An exception other than a runtime_error passes
// through and fails the test.
std::string errorOf(const std::function<void(Builder&)>& function) {
    try {
        makeParticleScript(function);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return {};
}

// Uses up all MAXREG registers with names, so that one more name or temporary must fail.
void nameEveryRegister(Builder& s) {
    for (int i = 1; i <= MAXREG; ++i) s[std::to_string(i)] = i;
}

TEST(ParticleScriptBuilder, NamesReadComeFirstThenTheDestinationThenTemporariesFromTheOutsideIn) {
    RegisterTable regs;
    // Registers 1 and 2 go to a and b, which are read, and 3 to c. The difference takes 4, its
    // angle 5, the sine 6 and the time 7, which makes seven in all.
    const auto script =
        makeParticleScript([](Builder& s) { s["c"] = (180 - vecAngle(s["a"], s["b"])) * sin(s.time); }, regs);
    EXPECT_THAT(
        script.operations,
        ElementsAre(Operation{Code::VEC_ANGLE, reg(5), reg(1), reg(2)},
                    Operation{Code::SUB, reg(4), number(180), reg(5)}, Operation{Code::TIME, reg(7)},
                    Operation{Code::SIN, reg(6), reg(7)}, Operation{Code::MUL, reg(3), reg(4), reg(6)}));
    EXPECT_EQ(regs.size(), 7);
}

TEST(ParticleScriptBuilder, ASharedTableKeepsItsNamesAndReusesItsTemporaries) {
    RegisterTable regs;
    // Leaves a in register 1 and frees the temporary in register 2 for the next build.
    makeParticleScript([](Builder& s) { s["a"] = rand(0, 1) + 1; }, regs);
    const auto script = makeParticleScript(
        [](Builder& s) {
            s.p["x"] = easeDelta(3, 3 + s["a"], EaseType::EASE_IN);
            // The sum 3 + a needed register 2 only during the statement before, so b can take it
            // over and the table still ends at two.
            s["b"] = 90;
            s.sp["rot"] = s["b"];
            s.sp["rot"] = ease(s.p["x"], s["a"]);
        },
        regs);
    EXPECT_THAT(script.operations,
                ElementsAre(Operation{Code::ADD, reg(2), number(3), reg(1)},
                            Operation{Code::EASE_DELTA, X, number(3), reg(2), {}, EaseType::EASE_IN},
                            Operation{Code::COPY, reg(2), number(90)}, Operation{Code::COPY, ROT, reg(2)},
                            Operation{Code::EASE, ROT, X, reg(1), {}, EaseType::LINEAR}));
    EXPECT_EQ(regs.size(), 2);
}

TEST(ParticleScriptBuilder, RandVecHoldsItsTemporariesUntilTheNextStatementEnds) {
    const auto script = makeParticleScript([](Builder& s) {
        // The random number sits in register 2 and is still held during the next statement. So b
        // gets register 3, and c gets the freed 2.
        s.randVec(s.p["x"], s["a"], 1, rand(2, 3));
        s["b"] = 0;
        s["c"] = 0;
    });
    EXPECT_THAT(script.operations, ElementsAre(Operation{Code::RAND, reg(2), number(2), number(3)},
                                               Operation{Code::RAND_VEC, X, number(1), reg(2), reg(1)},
                                               Operation{Code::COPY, reg(3)}, Operation{Code::COPY, reg(2)}));
}

TEST(ParticleScriptBuilder, AFailedBuildSaysWhy) {
    EXPECT_EQ(errorOf(nameEveryRegister), "");
    EXPECT_EQ(errorOf([](Builder& s) { nameEveryRegister(s), s["extra"] = 1; }),
              "too many registers..:extra");
    // The name "1" already has its register, but the time needs a temporary. The message ends
    // without a name because a temporary has none.
    EXPECT_EQ(errorOf([](Builder& s) { nameEveryRegister(s), s["1"] = s.time + 1; }), "too many registers..");
    // Particle and sprite attributes have separate names: rot works on s.sp but not on s.p.
    EXPECT_EQ(errorOf([](Builder& s) { s.p["rot"] = 1; }), "unkown script node name:rot");
    EXPECT_EQ(errorOf([](Builder& s) { s["a"] = s.sp["dx"]; }), "unkown script node name:dx");
    EXPECT_EQ(errorOf([](Builder& s) { s["a"] = Value("pow", {2, 3}); }), "todo node type:pow");
}

}  // namespace
}  // namespace game::script
