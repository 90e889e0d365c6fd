#pragma once

#include "qv/display/sprite.hpp"
#include "qv/gui/component.hpp"
#include "zbt/zbt-list.hpp"

namespace qv {

class Scroller;

/// The two-image button. A plain one clicks when the finger that pressed it lifts over it; a toggle flips
/// and clicks at the touch-down. An image is any display object with a size.
class Button2 : public Component {
public:
    static constexpr engine::EventType<> EVENT_CLICK{"click"};
    static constexpr engine::EventType<> EVENT_CANCEL{"cancel"};
    static constexpr engine::EventType<> EVENT_BUTTON_DOWN{"buttonDown"};
    static constexpr engine::EventType<> EVENT_BUTTON_UP{"buttonUp"};

    using Image = std::shared_ptr<DisplayObject>;

    struct Params {
        Image image;
        Image imagePressed;
        Image imageDisabled;
        Layer* layer = nullptr;  ///< Its touch is switched on.
        Vec2 pos;
        engine::Callback onClick;
        bool enabled = true;
        bool autoPlayButtonSound = true;
    };

    using Component::Component;

    static std::shared_ptr<Button2> create(Kit& kit, Params params);

    /// In a scroller, only a short tap that stays in place is a click.
    std::weak_ptr<const Scroller> container;

    /// Replaces the scale, unlike that of other display objects.
    void setScale(Vec2 scale) override { setScl(scale); }
    void reposition(Vec2 center) { setPos(center); }
    void expandTouchArea(Vec2 factor = {1.3f, 1.3f}) { setSize(getSize() * factor); }

    /// Each replaces the listener set before. A listener may dispose the button.
    void setOnClick(engine::Callback listener) { listen(onClick_, EVENT_CLICK, std::move(listener)); }
    void setOnButtonDown(engine::Callback listener) {
        listen(onButtonDown_, EVENT_BUTTON_DOWN, std::move(listener));
    }
    void setOnButtonUp(engine::Callback listener) {
        listen(onButtonUp_, EVENT_BUTTON_UP, std::move(listener));
    }

    bool isToggle() const { return toggle_; }
    void setToggle(bool toggle) { toggle_ = toggle; }
    /// A forced toggle that is down cannot be turned up by a touch.
    void setForceOnToggle(bool forced) { forceOnToggle_ = forced; }

    void doDownButton();
    void doUpButton();
    bool isButtonDown() const { return selected_; }
    bool isSelected() const { return selected_; }

    void show(bool shown);
    void enable();
    void disable(bool permanent = false);
    void disableWithColor(Color color);

    const Image& getButtonImage() const { return image_; }
    void setButtonImage(Image image);
    void setButtonImagePressed(Image image) { replace(imagePressed_, std::move(image)); }
    void setButtonImageDisabled(Image image) { replace(imageDisabled_, std::move(image)); }

    /// Overlays stay above the images.
    void addOverlayChild(const Image& child);
    void removeOverlayChild(const Image& child) { overlays_.remove(child); }

    void bounce(int force = Sprite::DEFAULT_BOUNCE_FORCE);
    void autoTransformColor();
    void playButtonSound() const;
    /// Lets go of a held plain button without a click.
    void touchCancelHandler();

    /// Drops the images and overlays and leaves the bare button.
    void destroy();
    void dispose() override;

private:
    struct Press {
        int finger = 0;
        Vec2 pos;
        double second = 0;  ///< The clock, in whole seconds.
    };

    void touchDownHandler(TouchEvent& event) override;
    void touchUpHandler(TouchEvent& event) override;
    void touchMoveHandler(TouchEvent& event) override;
    void touchCancelHandler(TouchEvent& /*event*/) override { touchCancelHandler(); }

    bool isHeldBy(int finger) const { return isEnabled() && press_ && press_->finger == finger; }
    void click();
    void listen(engine::Subscription& slot, const engine::EventType<>& type, engine::Callback listener);
    void present(const Image& image, bool shown);
    void replace(Image& slot, Image image);
    void restackOverlays(bool keepPriority);

    Image image_;
    Image imagePressed_;
    Image imageDisabled_;
    zbt::ZBTList<Image> overlays_;
    std::optional<Press> press_;
    bool selected_ = false;
    bool toggle_ = false;
    bool forceOnToggle_ = false;
    bool playsSound_ = true;
    bool isTransformColor_ = false;
    int bounceForce_ = Sprite::DEFAULT_BOUNCE_FORCE;
    engine::Subscription onClick_;
    engine::Subscription onButtonDown_;
    engine::Subscription onButtonUp_;
};

}  // namespace qv
