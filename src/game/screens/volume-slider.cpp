/*
 * Builds the two volume rows of the options dialog, each a label and a slider. A touch on a slider
 * becomes a knob position held within travel_, then a volume, which the row's callback writes to
 * the settings in memory and to the audio player. A table of member pointers tells the rows apart,
 * so one loop builds both. A slider must be built before it can be touched, since build() sets the
 * knob and its range.
 */
#include "game/screens/volume-slider.hpp"

#include "game/rules/game.hpp"
#include "game/screens/overlay.hpp"
#include "zbt/utils.hpp"

namespace game {
namespace {

constexpr Vec2 COVER_SCALE{0.5f, 0.8f};
constexpr Vec2 BAR_SCALE{0.7f, 0.8f};
// How far left of the value scale's two ends the knob stops. So the loudest setting is a little under 1.
constexpr float LEFT_END_SHIFT = 3;
constexpr float RIGHT_END_SHIFT = 8;

/// A touch on the bar makes the knob jump there; only a touch that begins on the knob drags it.
class VolumeSlider final : public qv::Group {
public:
    using OnChange = std::function<void(double value)>;

    VolumeSlider(const Stage& stage, OnChange onChange)
        : Group(stage.kit), stage_(stage), layout_(dialogLayout(stage.zbt)), onChange_(std::move(onChange)) {}

    void build(Vec2 center, double value) {
        const float width = layout_.DIALOG_SLIDER_SLIDE_WIDTH;
        // The knob's range is 5 units shorter than the scale. With a width of 200 around x = 0 it
        // runs from -103 to 92, so the settings go from 0 to 195 / 200 = 0.975.
        travel_ = {center - Vec2{width / 2 + LEFT_END_SHIFT, 0},
                   center + Vec2{width / 2 - RIGHT_END_SHIFT, 0}};
        addPart("music-bar-cover.png", COVER_SCALE, center);
        DisplayObject& bar = addPart("music-bar.png", BAR_SCALE, center);
        // The inverse of moveKnob. A stored 1 would lie past the right end and is clamped to it;
        // the stored value itself stays as it is until the player moves the knob.
        knob_ = &addPart("Music-Slider.png", BAR_SCALE,
                         travel_.clamp(travel_.min + Vec2{static_cast<float>(value) * width, 0}));

        bar.addEventListener(qv::EVENT_TOUCH_DOWN, [this](auto& event) { moveKnob(event.pos); });
        // Once a drag has strayed from the knob, only a new touch on the knob sets this again.
        knob_->addEventListener(qv::EVENT_TOUCH_DOWN, [this](auto&) { isTouching_ = true; });
        knob_->addEventListener(qv::EVENT_TOUCH_MOVE, [this](auto& event) { drag(event); });
    }

private:
    // The group keeps the part alive as its child, which is why the returned reference, and knob_
    // with it, outlasts the local pointer.
    DisplayObject& addPart(std::string_view frame, Vec2 scale, Vec2 pos) {
        const auto part = createDialogSprite(stage_, frame, scale);
        part->setPos(pos);
        addChild(part);
        return *part;
    }

    void drag(const qv::TouchEvent& event) {
        if (event.touchingProp.get() != knob_ || !isTouching_) return;
        // The touch is measured against where the knob stands before this move. If it is too far
        // off, the drag ends and later moves of the same touch are ignored, even if they come back
        // over the knob.
        isTouching_ =
            zbt::isTouchAtObjectEx(layout_.DIALOG_SLIDER_SLIDE_AREA * 2, knob_->getPos(), event.pos);
        if (isTouching_) moveKnob(event.pos);
    }

    void moveKnob(Vec2 pos) {
        // Both ends of the range share one y, so clamping also keeps the knob on the bar when the
        // finger is above or below it.
        knob_->setPos(travel_.clamp(pos));
        onChange_(static_cast<double>(knob_->getPos().x - travel_.min.x) / layout_.DIALOG_SLIDER_SLIDE_WIDTH);
    }

    const Stage& stage_;
    const DialogLayout& layout_;
    OnChange onChange_;
    engine::Rect travel_;  ///< Of the knob's centre: a line.
    DisplayObject* knob_ = nullptr;
    bool isTouching_ = false;  ///< The last touch that began on the knob has not strayed from it.
};

struct VolumeRow {
    std::string_view label;
    Vec2 DialogLayout::*labelPos;
    Vec2 DialogLayout::*sliderPos;
    std::optional<double> GameConfig::*stored;
    double (zbt::ZbTAudio::*getVolume)() const;
    void (zbt::ZbTAudio::*setVolume)(std::optional<double>);
};

constexpr std::array<VolumeRow, 2> VOLUME_ROWS{{
    {MUSIC_OPTION_TEXT, &DialogLayout::DIALOG_MUSIC_TEXT_POS, &DialogLayout::DIALOG_MUSIC_SLIDER_POS,
     &GameConfig::musicVolume, &zbt::ZbTAudio::getMasterMusicVolume, &zbt::ZbTAudio::setMasterMusicVolume},
    {SOUND_OPTION_TEXT, &DialogLayout::DIALOG_SOUND_TEXT_POS, &DialogLayout::DIALOG_SOUND_SLIDER_POS,
     &GameConfig::sfxVolume, &zbt::ZbTAudio::getMasterSoundVolume, &zbt::ZbTAudio::setMasterSoundVolume},
}};

}  // namespace

void createOptionsControls(Game& game, qv::Group& group) {
    const DialogLayout& layout = dialogLayout(game.stage.zbt);
    for (const VolumeRow& row : VOLUME_ROWS) {
        const float textSize = layout.DIALOG_TEXT_FONT_SIZE;
        group.addChild(
            createDialogLabel(game.stage, {.text = std::string(row.label),
                                           .pos = layout.*row.labelPos,
                                           .size = {layout.DIALOG_CHECKBOX_TEXT_SIZE_W, textSize * 2},
                                           .textSize = textSize,
                                           .align = {qv::HAlign::LEFT, qv::VAlign::CENTER},
                                           .color = DIALOG_TEXT_COLOR}));

        std::optional<double>& stored = game.records.gameConfig.*row.stored;
        // The callback outlives this loop. It may refer to the row because the table is static,
        // and to the setting because that belongs to the game's records.
        const auto slider = std::make_shared<VolumeSlider>(game.stage, [&game, &row, &stored](double value) {
            stored = value;
            (game.audio.*row.setVolume)(value);
        });
        // With nothing stored yet, the knob shows the audio player's present volume, and the
        // setting stays empty until the slider is used.
        slider->build(layout.*row.sliderPos, stored.value_or((game.audio.*row.getVolume)()));
        group.addChild(slider);
    }
}

}  // namespace game
