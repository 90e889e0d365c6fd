#include "game/screens/scroll-page.hpp"

#include "qv/gui/button2.hpp"
#include "qv/layout/box-layout.hpp"
#include "zbt/utils.hpp"

namespace game {

ScrollPage::ScrollPage(const Stage& stage, qv::Scene& scene, const Layout& layout)
    : kit_(stage.kit), layout_(layout), view_(qv::View::create(kit_, scene)) {
    view_->setSize(layout.size);

    // Only the layer's viewport is in screen pixels, counted from the top left.
    qv::Layer& layer = *view_->getLayer();
    const Vec2 unitsPerPixel = stage.zbt.worldUnitsPerPixel();
    layer.setSize(layout.size / unitsPerPixel, true);
    layer.setLoc((layout.center + (stage.zbt.worldSize() - layout.size) / 2) / unitsPerPixel);
    kit_.sceneManager.addFrontLayer(layer.self<qv::Layer>());
}

void ScrollPage::setContent(const qv::Group::Children& children) {
    zbt::safeDestroy(scroller_);
    const qv::BoxLayout::Params column{.align = {qv::HAlign::CENTER, qv::VAlign::TOP},
                                       .padding = {.top = layout_.topMargin, .bottom = layout_.bottomMargin},
                                       .gap = {0, layout_.gap},
                                       .size = layout_.size};
    scroller_ = qv::Scroller::create(kit_, {.parent = view_.get(),
                                            .layout = std::make_shared<qv::VBoxLayout>(column),
                                            .hScrollEnabled = false,
                                            .children = children});
    scroller_->updateComponent();
    for (const auto& child : children) {
        if (auto* button = dynamic_cast<qv::Button2*>(child.get())) button->container = scroller_;
    }
}

}  // namespace game
