#pragma once

#include "game/effects/stage.hpp"
#include "qv/gui/scroller.hpp"
#include "qv/texture-packer.hpp"

namespace game {

/// A column of things that scrolls in a window of its own, on a new front layer. The scene owns all of it.
class ScrollPage {
public:
    /// In world units, whatever the screen and its graphics pack.
    struct Layout {
        Vec2 center;
        Vec2 size;
        float gap = 0;
        float topMargin = 0;
        float bottomMargin = 0;
    };

    ScrollPage(const Stage& stage, qv::Scene& scene, const Layout& layout);

    /// Replaces the column, and rests at its top. A button in it takes a tap, but not a drag, as a click.
    ScrollPage& setContent(const qv::Group::Children& children);
    void fadeScrollBars() { scroller_->fadeScrollBars(); }
    /// For a page of text, after its content: while more of it lies below the window, the window's lower
    /// edge fades out under a carved arrow.
    void markFold();

private:
    const Stage& stage_;
    qv::Scene& scene_;
    Layout layout_;
    Vec2 unitsPerPixel_;
    std::shared_ptr<qv::View> view_;
    std::shared_ptr<qv::Scroller> scroller_;
};

}  // namespace game
