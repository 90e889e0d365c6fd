/*
 * Holds the table of effect sheets as compile-time data, and the class that loads atlases and
 * makes sprites from that table. An atlas is loaded and removed under a fixed id, while a sheet's
 * texture is requested through its entry whenever a sprite is created. `loadAnimTextures` requests
 * the pictures in `SHARED` ahead of that and holds on to them.
 */
#pragma once

#include <array>

#include "qv/display/sprite-sheet.hpp"
#include "qv/kit.hpp"

namespace game {

/// An effect's picture, cut into square tiles, and the one animation that runs through them.
struct SheetEntry {
    // Path without pack suffix or extension; `textureOf` has `packPath` complete it with ".webp",
    // so the picture must exist in that format.
    std::string_view texture;
    float tileEdge;  ///< "@1x" pixels.
    std::string_view animation;
    // Tiles played, counted from the first. One run lasts `frames` times `sec`: 16 frames of 0.05
    // s take 0.8 s.
    int frames;
    double sec;  ///< Per frame.
    // An entry that leaves this out plays once, and its end is what triggers removal in
    // `createEffect`. An effect meant to run on has to name `LOOP`.
    qv::SpriteSheet::Mode mode = qv::SpriteSheet::Mode::ONCE;
};

namespace sheets {

inline constexpr auto LOOP = qv::SpriteSheet::Mode::LOOP;

inline constexpr SheetEntry CENTER_FIRE_LASER{"images/effects/effect-hv-piece", 64, "hvCenter", 16, 0.05};
inline constexpr SheetEntry MULTI_DESTROY_MARK{"images/effects/effect-mark-position", 64, "multiDestroyMark",
                                               16, 0.05};
inline constexpr SheetEntry TILE_DESTROY{"images/effects/effect-destroy-tile", 64, "tileDestroy", 16, 0.05};
inline constexpr SheetEntry FREEZE{"images/effects/freeze-time-effect", 64, "freeze", 12, 0.05};
inline constexpr SheetEntry FREEZE_END{"images/effects/freeze-effect-end", 64, "freezeEnd", 9, 0.05};
inline constexpr SheetEntry GEM_COLLECT{"images/effects/effect-gem-collect", 32, "collect", 8, 0.05};
inline constexpr SheetEntry SPECIAL_PIECES_APPEAR{"images/effects/attention-effect", 64, "appear", 8, 0.05};
inline constexpr SheetEntry TIME_ATTACK_GEM_COLLECT{"images/effects/time-attack-get-candy-effect", 64,
                                                    "timeAttackGemCollect", 12, 0.05};
inline constexpr SheetEntry BLOWING_PIECE{"images/effects/blowing_effect", 64, "blow", 16, 0.05, LOOP};
inline constexpr SheetEntry FIRE_BALL{"images/effects/special-damage", 32, "fireball", 8, 0.2, LOOP};
inline constexpr SheetEntry FOLLOWER_ATTACK{"images/effects/follower-attack", 64, "follower", 8, 0.2, LOOP};
inline constexpr SheetEntry FOLLOWER_ATTACK_EXPLOSION{"images/effects/follower-attack-explosion", 64,
                                                      "explosion", 8, 0.1};
inline constexpr SheetEntry BIRD{"images/menu/animation-bird", 32, "bird", 8, 0.1, LOOP};
inline constexpr SheetEntry WAVE{"images/menu/wave-beach", 64, "wave", 4, 0.2, LOOP};
inline constexpr SheetEntry MONSTER_KILLED{"images/effects/monster-killed", 64, "monsterkilled", 16, 0.05};

/// These play cell by cell, so their pictures stay loaded.
inline constexpr std::array SHARED{
    &BLOWING_PIECE, &SPECIAL_PIECES_APPEAR, &CENTER_FIRE_LASER, &MULTI_DESTROY_MARK,     &FREEZE_END,
    &FREEZE,        &TILE_DESTROY,          &GEM_COLLECT,       &TIME_ATTACK_GEM_COLLECT};

}  // namespace sheets

/// The registry of the shared atlases and the effect sheets.
class DataBlocks {
public:
    using Sheet = std::shared_ptr<qv::SpriteSheet>;

    // The kit is kept by reference, so it must outlive this object.
    explicit DataBlocks(qv::Kit& kit) : kit_(kit) {}

    // These ids are the keys under which the texture packer files the atlases. Loading and
    // unloading both go through them, so a changed id stays in step on both sides.
    static std::string getGameAssetId() { return "game"; }
    static std::string getBossAssetId() { return "boss"; }
    static std::string getDialogAssetId() { return "dialog"; }
    static std::string getParticleEffectsAssetId() { return "particleEffect"; }
    static std::string gettutorialAssetId() { return "tutorial"; }

    void loadGameAssets() { load(getGameAssetId(), "images/play-screen/game-asset-vexo", ".webp"); }
    void loadBossAssets() { load(getBossAssetId(), "images/play-screen/boss", ".webp"); }
    void loadDialogAssets() { load(getDialogAssetId(), "images/dialog/dialog-asset-vexo", ".webp"); }
    // The tutorial and particle atlases are PNG, the others WebP; the extension passed here must
    // match the packed files.
    void loadtutorialAssets() { load(gettutorialAssetId(), "images/tutorial/tutorial", zbt::PNG_EXTENSION); }
    void loadParticleEffectsAssets() {
        load(getParticleEffectsAssetId(), "images/effects/particles/particle-assets/particle-assets",
             zbt::PNG_EXTENSION);
    }

    // Only the boss, dialog and tutorial atlases can be removed through this class; the game and
    // particle atlases have no counterpart here.
    void unloadBossAssets() { kit_.texturePacker.removeTPTexture(getBossAssetId()); }
    void unloadDialogAssets() { kit_.texturePacker.removeTPTexture(getDialogAssetId()); }
    void unloadtutorialAssets() { kit_.texturePacker.removeTPTexture(gettutorialAssetId()); }

    // Fills one slot for each entry of `SHARED`, in its order. Until it has run the slots are
    // empty, and `createAnim` still works, since it requests its texture itself.
    void loadAnimTextures();

    /// At the global graphics scale, upright, on no layer and not playing.
    Sheet createAnim(const SheetEntry& entry) const;
    /// Ends whatever runs on a finished effect and takes it off its layer.
    static void deleteAnim(engine::Prop& effect) { effect.dispose(); }

private:
    void load(const std::string& id, std::string_view base, std::string_view extension) {
        kit_.texturePacker.loadFromPack(id, base, extension);
    }
    std::shared_ptr<engine::Texture> textureOf(const SheetEntry& entry) const;

    qv::Kit& kit_;
    // Sized from `SHARED`, so a sheet added to that list gets its slot without a change here. The
    // pointers are held only to keep the textures alive.
    std::array<std::shared_ptr<engine::Texture>, sheets::SHARED.size()> sharedTextures_;
};

}  // namespace game
