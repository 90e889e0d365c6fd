#include "qv/display/text-label.hpp"

#include "qv/display/layer.hpp"
#include "qv/kit.hpp"

namespace qv {

std::shared_ptr<TextLabel> TextLabel::create(Kit& kit, const Params& params) {
    auto label = std::make_shared<TextLabel>(kit);
    label->setDeck(label->box_);
    label->setTextSize(params.textSize);
    label->setFont(params.font);
    label->setText(params.text);
    label->setSize(params.size);
    label->setAlign(params.align);
    label->setPos(params.pos);
    label->setColor(params.color);
    label->setWordSpacing(params.wordSpacing);
    label->setPriority(params.priority);
    label->setName(params.name);
    label->setLayer(params.layer);
    return label;
}

std::shared_ptr<TextLabel> TextLabel::createSharp(Kit& kit, const Params& params) {
    auto label = create(kit, params);
    label->fixScale();
    return label;
}

void TextLabel::setTextSize(float points, std::optional<float> dpi) {
    points_ = points;
    dpi_ = dpi;
    box_->restyle().size = fontPixels(points, dpi);
}

void TextLabel::setFont(std::string_view nameOrPath) {
    setFont(
        *kit().fontManager.request(std::string(nameOrPath), {points_, std::string(DEFAULT_CHARCODES), dpi_}));
}

void TextLabel::setAlign(Align align) {
    // The three enumerations list their values in the same order.
    box_->restyle().horizontal = static_cast<engine::Justify>(align.horizontal);
    box_->restyle().vertical = static_cast<engine::Justify>(align.vertical);
}

Vec2 TextLabel::fitted(float width, std::size_t length) {
    // Measured from the top left, since a float has no fractions left in the middle of so large a box.
    engine::TextBox trial = *box_;
    engine::TextBox::Style& style = trial.restyle();
    style.rect = {{}, {width, MAX_FIT_HEIGHT}};
    style.horizontal = style.vertical = engine::Justify::START;
    // Leading blanks count, or the text would not fit the box made for it.
    const Vec2 size = trial.stringBounds(length).value_or(engine::Rect{}).max;
    const auto padded = [](float extent) { return extent + (std::fmod(extent, 2.0f) == 0 ? 2.0f : 3.0f); };
    return {padded(size.x), padded(size.y)};
}

void TextLabel::fixScale() {
    const Vec2 scale = kit().zbt.globalScale();
    // The global scale suits the views that have art of their own. A screen that shows another view's world
    // enlarged or shrunk would blur the letters or make their strokes flicker, so they are rendered at the
    // pixels they cover there, along the finer of its axes: the other one, a few hundredths coarser at
    // most, draws them a little smaller than rendered, never larger.
    const Vec2 perPixel = kit().zbt.worldUnitsPerPixel();
    box_->restyle().pixelsPerUnit = scale.x / std::min(perPixel.x, perPixel.y);
    if (scale.x == 1) return;
    setTextSize(points_ / scale.x);
    setSize(getSize() / scale);
    setScale(scale);
}

}  // namespace qv
