/*
 * Shows queued messages one banner at a time. show adds a message and calls showNext, which does
 * nothing while current_ still points to a banner. Otherwise it builds the next banner and slides
 * it in; the end of that move starts the delayed move back, and the end of that one disposes of
 * the banner and calls showNext again.
 */
#include "qv/gui/zbt-notification.hpp"

#include "qv/kit.hpp"
#include "zbt/utils.hpp"

namespace qv {
namespace {

constexpr Vec2 BANNER_SIZE{378, 46};
constexpr float INSET = 30;

}  // namespace

ZBTNotification::ZBTNotification(Kit& kit) : kit_(kit), scope_(kit.engine.actions) {}

void ZBTNotification::show(Notification notification) {
    queue_.push(std::move(notification));
    showNext();
}

std::shared_ptr<Group> ZBTNotification::build(const Notification& notification, Layer& layer) {
    auto group = scope_.adopt(Group::create(kit_, {.layer = &layer, .size = BANNER_SIZE}));
    const auto bg = kit_.texturePacker.newSpriteFromSheet(notification.bg.texture, notification.bg.tpId);
    group->addChild(bg);

    float reserved = 5;
    float textX = 5;
    if (notification.icon) {
        const auto icon =
            kit_.texturePacker.newSpriteFromSheet(notification.icon->texture, notification.icon->tpId);
        const float shownWidth = icon->getWidth() * icon->getScl().x;
        // An icon shown 40 wide gets x = 40 - 378 / 2 = -149, and the text starts from 20 + 40 =
        // 60.
        icon->setPos({shownWidth - BANNER_SIZE.x / 2, 0});
        group->addChild(icon);
        reserved = icon->getWidth();
        textX = 20 + shownWidth;
    }
    group->addChild(TextLabel::create(kit_, {.text = notification.msg,
                                             .pos = {textX, 0},
                                             .size = {bg->getWidth() - reserved, notification.textSize},
                                             .font = notification.textFont,
                                             .align = {HAlign::LEFT, VAlign::CENTER}}));
    return group;
}

void ZBTNotification::showNext() {
    if (!current_.expired()) return;
    const auto next = queue_.popFirst();
    if (!next) return;
    const auto layer = next->layer.lock();
    if (!layer) return showNext();

    const float edge = kit_.zbt.worldSize().y / 2;
    const bool fromTop = next->position == POSITION_TOP;
    // y grows downward from the centre. In a world 480 high, a top banner starts at -240 - 46 - 20
    // = -306 and stops at -210; a bottom one goes from 270 to 210.
    const Vec2 start{0, fromTop ? -edge - BANNER_SIZE.y - 20 : edge + INSET};
    const Vec2 destination{0, fromTop ? INSET - edge : edge - INSET};
    const auto group = build(*next, *layer);
    group->setPos(start);
    // Set before the moves start, because the first move's completion finds the banner through it.
    current_ = group;

    const auto release = [this] {
        // current_ is emptied first, so showNext is not held up if something still keeps the old
        // group alive.
        std::exchange(current_, {}).lock()->dispose();
        showNext();
    };
    const zbt::Move back{.to = start, .speed = next->speed, .delay = next->delay, .onComplete = release};
    zbt::moveTo(kit_.zbt, *group, {.to = destination, .speed = next->speed, .onComplete = [this, back] {
                                       zbt::moveTo(kit_.zbt, *current_.lock(), back);
                                   }});
}

}  // namespace qv
