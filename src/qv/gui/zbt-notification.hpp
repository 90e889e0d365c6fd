#pragma once

#include "qv/display/group.hpp"
#include "qv/display/text-label.hpp"
#include "qv/texture-packer.hpp"
#include "zbt/zbt-list.hpp"

namespace qv {

/// Short messages on banners that slide in from an edge and back, one after another.
class ZBTNotification {
public:
    /// Anything but `POSITION_TOP` slides in from the bottom.
    enum Position {
        POSITION_TOP,
        POSITION_BOTTOM,
        CUSTOM_LEFT,
        CUSTOM_RIGHT,
        CUSTOM_TOP,
        CUSTOM_BOTTOM,
        CUSTOM_FADE_IN,
        CUSTOM_FADE_OUT,
    };

    struct Picture {
        std::string texture;
        AtlasId tpId;
    };

    struct Notification {
        std::weak_ptr<Layer> layer;  ///< A banner whose layer has gone is skipped.
        Picture bg;
        std::optional<Picture> icon;
        std::string msg;
        float textSize = TextLabel::DEFAULT_TEXT_SIZE;  ///< The height of the message's box.
        std::string textFont{TextLabel::DEFAULT_FONT};
        Position position = POSITION_TOP;
        float speed = 1;
        double delay = 0;  ///< Seconds before it slides back.
    };

    explicit ZBTNotification(Kit& kit);

    void show(Notification notification);
    void showNext();

private:
    std::shared_ptr<Group> build(const Notification& notification, Layer& layer);

    Kit& kit_;
    zbt::ZBTList<Notification> queue_;
    std::weak_ptr<Group> current_;  ///< Its layer owns it.
    engine::Scope scope_;
};

}  // namespace qv
