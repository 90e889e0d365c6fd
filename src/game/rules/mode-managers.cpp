/*
 * Works out time limits, quotas and the boss fight's numbers. In the fight, charging raises the
 * power level, an attack multiplies by it and marks it as used, and `resetPower` drops it only
 * when so marked.
 */
#include "game/rules/mode-managers.hpp"

#include <utility>

namespace game {

int percentOf(int done, int goal) {
    // The product is taken in 64 bits and capped, so large scores cannot overflow; a goal of zero
    // gives 0 instead of a division by zero.
    return done > 0 && goal > 0
               ? static_cast<int>(std::min<std::int64_t>(std::int64_t{done} * 100 / goal, INT32_MAX))
               : 0;
}

int getTimeLimitForLevel(GameMode mode, int level) {
    switch (mode) {
        case GAME_MODE_ARCADE: return std::min(180 + 5 * level, 280);
        case GAME_MODE_GEM_COLLECTOR: return std::min(90 + 10 * level, 240);
        case GAME_MODE_SCORE_PANIC: return std::min(75 + 5 * level, 300);
        case GAME_MODE_MONSTER_FIGHT: return 180 + 20 * level;
        case GAME_MODE_TIME_ATTACK: break;
    }
    return 300;
}

int CollectibleItemManager::getRequiredItemQtyForLevel(int value, int level) {
    // Integer division makes uneven steps: level 2 asks for 21, level 3 for 23.
    return isColorValue(value) ? std::min(20 + 3 * (level - 1) / 2, 999) : 100;
}

void CollectibleItemManager::init(bool isAnyItem) {
    *this = {};
    anyItem_ = isAnyItem;
}

void CollectibleItemManager::reset(int level) {
    for (const int value : {1, 2, 3, 4, 5, ITEM_ANY_VALUE})
        item(value) = {.required = getRequiredItemQtyForLevel(value, level)};
}

bool CollectibleItemManager::hasRemainedItems() const {
    const auto isWanting = [](const Item& wanted) { return wanted.qty < wanted.required; };
    return anyItem_ ? isWanting(any_) : std::ranges::any_of(colors_, isWanting);
}

std::string MonsterFightManager::getFighterImageByValue(int value) {
    return "vexo-" + std::string(COLOR_NAMES.of(isColorValue(value) ? value : MAX_PIECES)) + ".png";
}

void MonsterFightManager::prepareForLevel(int level) {
    *this = {};
    monsterHP_ = 90 + (level <= 10 ? 10 : 15) * level;
    maxPowerCharge_ = level < 10 ? 5 : level < 20 ? 7 : 10;
    const int healWeight = level < 10 ? 7 : 15;
    const int chargeWeight = std::min(5 + level, 20);
    for (int value = 1; value <= MAX_PIECES; ++value) {
        const int weight = isAttackValue(value) ? 25 : isPenaltyValue(value) ? healWeight : chargeWeight;
        // Repeating a value by its weight lets a uniform index draw it in proportion: at level 1 a
        // charge value has 6 entries, an attack value 25.
        randomPieceValues_.insert(randomPieceValues_.end(), static_cast<std::size_t>(weight), value);
    }
}

std::optional<int> MonsterFightManager::getRandomPieceValue(engine::Random& random) const {
    if (randomPieceValues_.empty()) return std::nullopt;
    return *(randomPieceValues_.begin() + random.range(0, static_cast<int>(randomPieceValues_.size()) - 1));
}

int MonsterFightManager::attack(int atkPower, bool isPerfectMatch) {
    shouldResetPowerCharge_ = true;
    int amount = atkPower * powerLevel_;
    // The half is rounded up: 3 at power level 1 becomes (9 + 1) / 2 = 5.
    if (isPerfectMatch) amount = (3 * amount + 1) / 2;
    attackedHP_ += amount;
    return amount;
}

int MonsterFightManager::heal(int healPower, bool isPerfectMatch) {
    // A perfect match halves the healing, rounded up, so 5 heals 3. The result ignores the floor
    // at zero damage.
    const int amount = isPerfectMatch ? (healPower + 1) / 2 : healPower;
    attackedHP_ = std::max(attackedHP_ - amount, 0);
    return amount;
}

bool MonsterFightManager::chargePower(int power) {
    powerCharge_ += power;
    // With 5 to fill, a charge of 4 plus 1 gains one level and leaves 0.
    const int gained = powerCharge_ / maxPowerCharge_;
    powerLevel_ += gained;
    powerCharge_ %= maxPowerCharge_;
    return gained > 0;
}

void MonsterFightManager::resetPower() {
    if (!std::exchange(shouldResetPowerCharge_, false)) return;
    powerLevel_ = 1;
    powerCharge_ = 0;
}

}  // namespace game
