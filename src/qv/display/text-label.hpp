#pragma once

#include "engine/text-box.hpp"
#include "qv/display/display-object.hpp"
#include "qv/manager/font-manager.hpp"

namespace qv {

enum class HAlign { LEFT, CENTER, RIGHT };
enum class VAlign { TOP, CENTER, BOTTOM };

struct Align {
    HAlign horizontal = HAlign::LEFT;
    VAlign vertical = VAlign::TOP;
};

inline constexpr Align ALIGN_CENTER{HAlign::CENTER, VAlign::CENTER};

/// A text in a box centred on the label's position. Its edges are the box's own, relative to that position.
class TextLabel : public DisplayObject {
public:
    static constexpr std::string_view DEFAULT_FONT = "fonts/arial-rounded.ttf";
    static constexpr std::string_view DEFAULT_CHARCODES =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .,:;!?()&/-";
    static constexpr float DEFAULT_TEXT_SIZE = 24;
    static constexpr Color DEFAULT_COLOR = engine::WHITE;
    static constexpr float MAX_FIT_WIDTH = 10000000;
    static constexpr float MAX_FIT_HEIGHT = 10000000;

    struct Params {
        std::string text;
        Layer* layer = nullptr;
        Vec2 pos;
        Vec2 size;
        std::string_view font = DEFAULT_FONT;
        float textSize = DEFAULT_TEXT_SIZE;
        Align align;
        Color color = DEFAULT_COLOR;
        float wordSpacing = 0;  ///< In ems, added to every space.
        std::optional<int> priority;
        std::string name;
    };

    using DisplayObject::DisplayObject;

    static std::shared_ptr<TextLabel> create(Kit& kit, const Params& params);
    /// `create`, then `fixScale`: for a label laid out in world units.
    static std::shared_ptr<TextLabel> createSharp(Kit& kit, const Params& params);

    void setText(std::string text) { box_->setString(std::move(text)); }
    /// Without its colour markup.
    std::string getText() const { return box_->plainText(); }
    void setTextSize(float points, std::optional<float> dpi = {});
    float getTextSize() const { return points_; }
    std::optional<float> getTextDpi() const { return dpi_; }
    void setFont(std::string_view nameOrPath);
    void setFont(const Font& font) { box_->restyle().font = font.face; }
    void setAlign(Align align);
    /// A soft dark rim round the letters, for a text over a busy picture; none by default.
    void setHalo(std::optional<engine::TextBox::Halo> halo) { box_->restyle().halo = halo; }
    /// Lines about equally long, for a text of a few lines that should read at a glance.
    void setBalanced(bool balanced) { box_->restyle().balanced = balanced; }
    /// In ems, added to every space.
    void setWordSpacing(float ems) { box_->restyle().wordSpacing = ems; }

    void setSize(Vec2 size) { box_->restyle().rect = engine::Rect::centered(size); }
    void setWidth(float width) { setSize({width, getHeight()}); }
    void setHeight(float height) { setSize({getWidth(), height}); }
    /// What the text covers, in the label's own units; it may overflow the box.
    std::optional<engine::Rect> getStringBounds() const { return box_->stringBounds(); }

    /// These size the box by the first `length` characters.
    void fitSize(std::size_t length = std::string::npos) { setSize(fitted(MAX_FIT_WIDTH, length)); }
    void fitHeight(std::size_t length = std::string::npos) { setHeight(fitted(getWidth(), length).y); }
    void crop(std::size_t length) { setHeight(measure(length).y); }

    /// Lays the text out at the graphics pack's resolution, renders its letters at the screen's, and keeps
    /// its size on screen. Call it once, last.
    void fixScale();

private:
    engine::Rect edges() const override { return box_->style().rect; }
    Vec2 measure(std::size_t length) const {
        return box_->stringBounds(length).value_or(engine::Rect{}).size();
    }
    Vec2 fitted(float width, std::size_t length);

    std::shared_ptr<engine::TextBox> box_ = std::make_shared<engine::TextBox>();
    float points_ = DEFAULT_TEXT_SIZE;
    std::optional<float> dpi_;
};

}  // namespace qv
