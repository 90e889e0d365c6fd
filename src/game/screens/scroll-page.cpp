#include "game/screens/scroll-page.hpp"

#include "game/screens/overlay.hpp"
#include "qv/gui/button2.hpp"
#include "qv/layout/box-layout.hpp"
#include "zbt/utils.hpp"

namespace game {
namespace {

/// Of the window's height: how far up from its lower edge a page that goes on below it fades out. About a
/// line of the text of the rules pages and the About page.
constexpr float FOLD_SHARE = 0.065f;
constexpr std::string_view CUE_FRAME = "more-below.png";

}  // namespace

ScrollPage::ScrollPage(const Stage& stage, qv::Scene& scene, const Layout& layout)
    : stage_(stage),
      scene_(scene),
      layout_(layout),
      unitsPerPixel_(stage.zbt.worldUnitsPerPixel()),
      view_(qv::View::create(stage.kit, scene)) {
    view_->setSize(layout.size);

    // Only the layer's viewport is in screen pixels, counted from the top left.
    qv::Layer& layer = *view_->getLayer();
    layer.setSize(layout.size / unitsPerPixel_, true);
    layer.setLoc((layout.center + (stage.zbt.worldSize() - layout.size) / 2) / unitsPerPixel_);
    stage.kit.sceneManager.addFrontLayer(layer.self<qv::Layer>());
}

ScrollPage& ScrollPage::setContent(const qv::Group::Children& children) {
    zbt::safeDestroy(scroller_);
    const qv::BoxLayout::Params column{.align = {qv::HAlign::CENTER, qv::VAlign::TOP},
                                       .padding = {.top = layout_.topMargin, .bottom = layout_.bottomMargin},
                                       .gap = {0, layout_.gap},
                                       .size = layout_.size};
    scroller_ = qv::Scroller::create(stage_.kit, {.parent = view_.get(),
                                                  .layout = std::make_shared<qv::VBoxLayout>(column),
                                                  .hScrollEnabled = false,
                                                  .children = children});
    scroller_->updateComponent();
    for (const auto& child : children) {
        if (auto* button = dynamic_cast<qv::Button2*>(child.get())) button->container = scroller_;
    }
    return *this;
}

void ScrollPage::markFold() {
    // The scroll bar shows only at a touch: a newcomer would never learn that the page goes on. So what lies
    // at the window's lower edge fades into the parchment, and a carved arrow hangs from that edge, on a
    // layer above the page so that the fade leaves it whole. Over the last stretch, a quarter of the arrow's
    // height, both go, and at the page's end its last line stands whole and alone. A page that goes on by a
    // few units more than its window, such as the lower half of its last line, says so all the same.
    const auto cue = createDialogSprite(stage_, CUE_FRAME);
    cue->setLayer(&createFrontLayer(stage_, scene_));
    const float height = cue->getSize().y * stage_.zbt.globalScale().y;
    cue->setPos(layout_.center + Vec2{0, (layout_.size.y + height) / 2});

    const engine::Layer::LowerFade fade{.from = layout_.size.y * FOLD_SHARE / unitsPerPixel_.y};
    const float lastStretch = height / 4;
    const std::weak_ptr<qv::Layer> window = view_->getLayer()->self<qv::Layer>();
    const std::weak_ptr<qv::AtlasSprite> arrow = cue;
    const auto update = [&scroller = *scroller_, window, arrow, fade, lastStretch] {
        const auto layer = window.lock();
        const auto shown = arrow.lock();
        if (!layer || !shown) return;
        const float below = scroller.getPos().y - scroller.scrollBoundaries().min.y;
        const float depth = std::clamp(below / lastStretch, 0.0f, 1.0f);
        layer->lowerFade = {.from = fade.from, .to = fade.to, .depth = depth};
        shown->setColor(engine::WHITE * depth);
    };
    update();
    scroller_->scope().everyStep(update);
}

}  // namespace game
