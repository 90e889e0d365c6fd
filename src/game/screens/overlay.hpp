#pragma once

#include "game/effects/stage.hpp"
#include "game/screens/dialog-constants.hpp"
#include "qv/display/text-label.hpp"
#include "qv/gui/button2.hpp"

// The parts that the dialogs, the help page and the reward screen are made of.

namespace game {

/// Loads the dialog atlas and dims everything below the scene.
void beginOverlay(const Stage& stage, qv::Scene& scene);

/// A layer of the scene that draws above every scene, and above the front layers made before it.
qv::Layer& createFrontLayer(const Stage& stage, qv::Scene& scene);

/// A frame of the dialog atlas. `scale` comes on top of the global graphics scale.
std::shared_ptr<qv::AtlasSprite> createDialogSprite(const Stage& stage, std::string_view frame,
                                                    Vec2 scale = {1, 1}, Color tint = engine::WHITE);

/// A label in the display font, laid out in world units. With a height of 0 it is as high as its text.
std::shared_ptr<qv::TextLabel> createDialogLabel(const Stage& stage, qv::TextLabel::Params params);

/// A button that shrinks and greys while it is held.
std::shared_ptr<qv::Button2> createDialogButton(const Stage& stage, std::string_view frame, Vec2 pos,
                                                engine::Callback onClick);

/// The parchment in its wooden frame.
struct DialogBoard {
    enum Kind { SMALL, LARGE, TALL };

    DialogBoard(const Stage& stage, Kind boardKind, Vec2 pos = {});

    /// How wide a text may be and still keep clear of the frame.
    float innerWidth() const { return rect.size().x * 0.82f; }

    Kind kind;
    std::shared_ptr<qv::AtlasSprite> sprite;
    Vec2 naturalSize;   ///< In world units, before the board is stretched for its kind and screen.
    engine::Rect rect;  ///< As it shows.
};

/// On the board's top right corner; small to see, and larger to touch.
std::shared_ptr<qv::Button2> createCloseButton(const Stage& stage, const DialogBoard& board,
                                               engine::Callback onClick);
/// The same on a new front layer, above whatever the scene shows so far.
void addCloseButton(const Stage& stage, qv::Scene& scene, const DialogBoard& board, engine::Callback onClick);

}  // namespace game
