/*
 * Turns game events into sound cues. The one-line play methods name a cue by a literal, which
 * `Cue` resolves to an index while compiling, and hand it to `play` or `playGuarded`; numbered
 * families shift the index of their first member. That index finds the base name in the table, to
 * which `fileOf` adds the back end's extension, and it also fits the table of Android ids.
 */
#pragma once

#include <algorithm>
#include <array>

#include "zbt/zbt-audio.hpp"

namespace game {

/// Every effect's base name. The variants of a cue follow one another.
inline constexpr std::array<std::string_view, 48> SOUND_NAMES{
    "hit-button",
    "select-piece",
    "select-piece-fruit",
    "piece-destroy",
    "piece-destroy-fruit",
    "piece-drop",
    "piece-drop-fruit",
    "match3-bomb-explode",
    "match3-multi-destroy",
    "match3-cross-destroy",
    "ice-broken",
    "piece-unlock",
    "match3-freezing",
    "match3-freezing-destroy",
    "timer-rewind",
    "level_start",
    "level-clear",
    "game-over",
    "countdown-timer-tick",
    "belch-2",
    "punch-1",
    "punch-2",
    "punch-3",
    "whoosh",
    "spinning",
    "swing",
    "slash",
    "fire-blast",
    "fire-ball",
    "electric-spark",
    "beam",
    "beam-impact",
    "monster-growl-1",
    "monster-growl-2",
    "monster-growl-3",
    "monster-growl-4",
    "monster-growl-5",
    "monster-growl-6",
    "monster-die-1",
    "monster-die-2",
    "monster-die-3",
    "healing",
    "monkey-frowning",
    "monkey-laugh",
    "monkey-happy",
    "monkey-scare",
    "monkey-swipe-1",
    "monkey-swipe-2",
};

/// A place in `SOUND_NAMES`. A name that is not there does not compile.
struct Cue {
    // The search runs in the compiler, so a cue costs nothing to look up in play. "punch-1" stops
    // at index 20; a misspelt name runs on to index 48, where `at` throws, and a throw cannot be
    // part of a constant expression.
    consteval Cue(const char* name) {
        while (SOUND_NAMES.at(index) != name) ++index;
    }

    /// Variants count from 1.
    Cue variant(int number) const {
        // Shifts a copy by the number less one: "punch-1" is at 20, so variant 3 gives 22,
        // "punch-3". The shift knows nothing of names, and 4 would land on "whoosh", so the number
        // must stay between 1 and the family's count.
        Cue other = *this;
        other.index += static_cast<std::size_t>(number - 1);
        return other;
    }

    // Starts at 0 because the constructor's search counts up from there.
    std::size_t index = 0;
};

struct MusicRecord {
    std::string soundFile;  ///< The track's base name.
    std::string soundExt;
    zbt::Channel channelType = zbt::CHANNEL_MUSIC;
    bool loop = false;
    bool fadeOut = false;
    std::optional<double> time;  ///< Of the fade-out.
};

/// The one place where game events turn into sounds, on either audio back end.
class SwipeAudio {
public:
    // Each of these counts must match the run of numbered names in the table, since callers draw a
    // variant from 1 up to it. A new variant goes right after the last one of its family, and the
    // count rises with it.
    static constexpr int PUNCH_VARIANTS = 3;
    static constexpr int GROWL_VARIANTS = 6;
    static constexpr int DEATH_VARIANTS = 3;

    SwipeAudio(engine::Engine& engine, const zbt::ZBT& zbt, zbt::ZbTAudio& player,
               const std::string& packageId);

    // Being const, it is set once at construction, and the object cannot be assigned to
    // afterwards.
    const std::string ANDROID_RES_RAW_PATH;

    void loadSoundForAndroids();
    void playMusic(const MusicRecord& music);
    void stopMusic(const MusicRecord& music);

    void playButtonSound() { play("hit-button"); }
    void playSelectPieceSound() { play("select-piece"); }
    void playFruitSelectSound() { play("select-piece-fruit"); }
    void playPieceDestroySound() { play("piece-destroy"); }
    void playFruitDestroySound() { play("piece-destroy-fruit"); }
    // Drops and bombs each pass a guard of their own, so that neither cue touches the other's
    // handle.
    void playPieceDropSound() { playGuarded("piece-drop", dropGuard_); }
    void playFruitDropSound() { play("piece-drop-fruit"); }
    void playMatch3BombExplodeSound() { playGuarded("match3-bomb-explode", bombGuard_); }
    void playMatch3MultiDestroySound() { play("match3-multi-destroy"); }
    void playMatch3CrossDestroySound() { play("match3-cross-destroy"); }
    void playIceBrokenSound() { play("ice-broken"); }
    void playPieceUnlockSound() { play("piece-unlock"); }
    void playMatch3FreezingSound() { play("match3-freezing"); }
    void playMatch3FreezingDestroySound() { play("match3-freezing-destroy"); }
    void playTimerRewindSound() { play("timer-rewind"); }
    // The two level cues pass 0.7 in place of the default volume of 1.
    void playLevelStartSound() { play("level_start", 0.7); }
    void playLevelClearSound() { play("level-clear", 0.7); }
    void playTimeUpSound() { play("game-over"); }
    void playBelchSound() { play("belch-2"); }
    // The literal is resolved while compiling; only the shift by the variant happens at run time.
    void playPunchSound(int variant) { play(Cue("punch-1").variant(variant)); }
    void playWhooshSound() { play("whoosh"); }
    void playSpinningSound() { play("spinning"); }
    void playSwingSound() { play("swing"); }
    void playSlashSound() { play("slash"); }
    void playFireBlastSound() { play("fire-blast"); }
    void playFireBallSound() { play("fire-ball"); }
    void playElectricSparkSound() { play("electric-spark"); }
    void playBeamSound() { play("beam"); }
    void playBeamImpactSound() { play("beam-impact"); }
    void playMonsterGrowlSound(int variant) { play(Cue("monster-growl-1").variant(variant)); }
    void playMonsterDieSound(int variant) { play(Cue("monster-die-1").variant(variant)); }
    void playHealingSound() { play("healing"); }
    void playMonkeyFrowningSound() { play("monkey-frowning"); }
    void playMonkeyLaughSound() { play("monkey-laugh"); }
    void playMonkeyHappySound() { play("monkey-happy"); }
    void playMonkeyScareSound() { play("monkey-scare"); }
    void playMonkeySwipe1Sound() { play("monkey-swipe-1"); }
    void playMonkeySwipe2Sound() { play("monkey-swipe-2"); }

    /// One tick on Android; elsewhere a loop that the later calls only make louder.
    void playCountdownSound(double volume);
    void stopCountdownSound();

private:
    // The table holds bare names, so the extension is added here. `at` makes an index past the
    // table throw instead of reading beyond it.
    std::string fileOf(Cue cue) const { return std::string(SOUND_NAMES.at(cue.index)) + zbt_.getSfxFormat(); }
    // The constructor of `Cue` is not explicit, so a literal can be passed straight in; a string
    // known only at run time cannot.
    void play(Cue cue, double volume = 1);
    void playGuarded(Cue cue, engine::ActionHandle& guard);

    // Both this and the player are held by reference and must outlive this object.
    const zbt::ZBT& zbt_;
    zbt::ZbTAudio& player_;
    // As long as the name table, so that each valid cue index has a slot. A slot is empty until an
    // id is stored in it.
    std::array<std::optional<int>, SOUND_NAMES.size()> androidIds_;
    engine::ActionHandle bombGuard_;
    engine::ActionHandle dropGuard_;
    // Declared last and so destroyed first, while the handles and ids above still exist.
    engine::Scope scope_;
};

}  // namespace game
