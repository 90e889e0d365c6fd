#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/data/game-mode.hpp"
#include "qv/display/scene.hpp"
#include "zbt/zbt-list.hpp"

// The scenes' paths, and the records that their openers hand them as `qv::OpenParams::data`.

namespace game {

inline constexpr std::string_view SPLASH_SCENE = "scripts/splash-scene";
inline constexpr std::string_view MENU_SCENE = "scripts/menu-scene";
inline constexpr std::string_view GAME_SCENE = "scripts/game-scene";
inline constexpr std::string_view DIALOG_SCENE = "scripts/dialog";
inline constexpr std::string_view HELP_SCENE = "scripts/help-dialog";
inline constexpr std::string_view REWARD_SCENE = "scripts/reward-scene";

struct GameSceneParams {
    bool newGame = true;
    GameMode mode = GAME_MODE_ARCADE;
};

/// The dialogs of the dialog scene.
enum class DialogId {
    MESSAGE,  ///< A title and a text; also a dialog that another one opens above itself.
    OPTIONS,
    PAUSE_GAME,
    GAME_OVER,
    YES_NO,
    GAME_MODES,
    NEW_GAME_CONFIRM,
    CREDITS,
};

struct DialogParams {
    DialogId dialogId = DialogId::MESSAGE;
    std::optional<std::string> title;
    std::string msgTxt;
    bool isSmallBoard = false;
    engine::Callback onYesClick;
    engine::Callback onNoClick;
    bool dontCloseDialog = false;
    std::function<void(GameMode)> onNewGameClick;
    std::function<void(GameMode)> onContinueGameClick;
    GameMode mode = GAME_MODE_ARCADE;
    bool showCloseButton = false;
};

/// Where a help page comes from.
enum class HelpId {
    GAME_HELP,          ///< The pause dialog's help button.
    GAME_MODE_DESC,     ///< The mode chooser's information button.
    GAME_MODE_CONTEXT,  ///< A mode's first board.
};

struct HelpParams {
    HelpId helpId = HelpId::GAME_HELP;
    GameMode gameMode = GAME_MODE_ARCADE;  ///< Of a `GAME_MODE_DESC` page.
    GameMode mode = GAME_MODE_ARCADE;      ///< Of any other page.
    bool resumeEngine = false;
    engine::Callback onCloseCallback;
};

enum RewardId {
    REWARD_ID_LIKE_ZORBELT = 1,
    REWARD_ID_RATE_APP = 2,
    REWARD_ID_FOLLOW_TWITTER = 3,
    REWARD_ID_CONNECT_FB = 4,
    REWARD_ID_LIKE_APP = 6,
};

/// A support-us entry.
struct Reward {
    RewardId id = REWARD_ID_RATE_APP;
    bool enable = true;
    std::string_view type;     ///< For analytics.
    std::string_view imgFile;  ///< A frame of the dialog atlas.
};

struct RewardParams {
    std::optional<zbt::ZBTList<Reward>> rewards;
};

/// The open scenes by role.
struct GameScenes {
    class Entry {
    public:
        /// A refused opening gives null, which must not erase the scene that is open.
        void store(const std::shared_ptr<qv::Scene>& opened) {
            if (opened) scene_ = opened;
        }
        void clear() { scene_.reset(); }
        /// True from `store` to `clear`, even once the scene has gone.
        bool isSet() const { return scene_.has_value(); }
        qv::Scene* get() const { return scene_ ? scene_->lock().get() : nullptr; }

    private:
        std::optional<std::weak_ptr<qv::Scene>> scene_;
    };

    Entry menu;
    Entry game;
    Entry dialog;
    Entry help;
    Entry reward;
};

}  // namespace game
