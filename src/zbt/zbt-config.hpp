#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.hpp"

namespace zbt {

using engine::Vec2;

inline constexpr std::string_view PNG_EXTENSION = ".png";
inline constexpr float GFX_SCALE_X = 1;
inline constexpr float GFX_SCALE_Y = 1;

struct PixelSize {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelSize&) const = default;
};

/// The five worlds that layouts are written for. Layout tables have one row for each.
enum class ScreenProfile { TABLET_4_3, SHORT_PHONE, TALL_PHONE, WIDE_16_10, WIDE_16_9 };

/// The device profile: platform, logical view, graphics pack and global scale. Portrait only.
class ZBT {
public:
    /// Decides everything once. `androidBuildApk` is "default", "1x2x" or "2x4x".
    explicit ZBT(engine::Environment& environment, std::string_view androidBuildApk = "default");

    float GLOBAL_SCALE_X = 1;
    float GLOBAL_SCALE_Y = 1;
    std::string ASSET_SUFFIX;
    std::string BG_SUFFIX;

    static constexpr bool isLandscape() { return false; }
    static constexpr bool isSimulateAndroid() { return false; }
    bool isiOS() const { return osBranch_ == "iOS"; }
    bool isAndroid() const { return osBranch_ == "Android"; }
    bool isLinux() const { return osBranch_ == "Linux"; }
    bool isChrome() const { return isLinux(); }
    bool isMobile() const { return isiOS() || isAndroid(); }
    bool isAmazonDevice() const { return manufacturer_ == "Amazon"; }
    bool isAndroidDownscale() const { return downscaleDevice_; }
    bool hasFacebook() const { return isiOS(); }
    const std::string& getDeviceVersion() const { return osVersion_; }
    std::string getMusicFormat() const { return isAndroid() ? ".ogg" : ".mp3"; }
    std::string getSfxFormat() const { return isAndroid() ? ".ogg" : ".wav"; }

    float getViewWidth() const { return static_cast<float>(view_.width); }
    float getViewHeight() const { return static_cast<float>(view_.height); }
    float getScreenWidth() const { return static_cast<float>(screen_.width); }
    float getScreenHeight() const { return static_cast<float>(screen_.height); }
    /// View units per screen pixel.
    float getScaleX() const { return getViewWidth() / getScreenWidth(); }
    float getScaleY() const { return getViewHeight() / getScreenHeight(); }
    float getDeviceScaleX() const { return getScaleX(); }
    float getDeviceScaleY() const { return getScaleY(); }
    float getValueForViewportScaleX() const { return getViewWidth() * GLOBAL_SCALE_X; }
    float getValueForViewportScaleY() const { return getViewHeight() * GLOBAL_SCALE_Y; }

    Vec2 globalScale() const { return {GLOBAL_SCALE_X, GLOBAL_SCALE_Y}; }
    /// World units per view unit. It is the global scale, except on a downscaled view: there the
    /// global scale only enlarges the half-size art, and the world stays that of the plain view.
    float worldScale() const { return downscaleDevice_ ? 1 : GLOBAL_SCALE_X; }
    /// What a full-screen layer shows, in world units.
    Vec2 worldSize() const { return Vec2{getViewWidth(), getViewHeight()} * worldScale(); }
    Vec2 worldUnitsPerPixel() const { return Vec2{getScaleX(), getScaleY()} * worldScale(); }

    bool isGfx_3_2_320() const { return view_ == PixelSize{320, 480}; }
    bool isGfx_3_2_640() const { return view_ == PixelSize{640, 960}; }
    bool isGfx_16_9_640() const { return view_ == PixelSize{640, 1136}; }
    bool isGfx_4_3_768() const { return view_ == PixelSize{768, 1024}; }
    bool isGfx_4_3_1536() const { return view_ == PixelSize{1536, 2048}; }
    bool isGfx_16_9_720() const { return view_ == PixelSize{720, 1280}; }
    bool isGfx_16_10_800() const { return view_ == PixelSize{800, 1280}; }
    bool isGfx_16_9_1440() const { return view_ == PixelSize{1440, 2560}; }
    bool isGfx_16_10_1600() const { return view_ == PixelSize{1600, 2560}; }
    bool isGfxiPhoneRetina() const { return isGfx_3_2_640() || isGfx_16_9_640(); }
    bool isGfxiPadRetina() const { return isGfx_4_3_1536(); }
    bool isGfxiOSRetina() const { return isGfxiPhoneRetina() || isGfxiPadRetina(); }
    bool is2xGfx() const {
        return isGfxiPhoneRetina() || isGfx_4_3_768() || isGfx_16_9_720() || isGfx_16_10_800();
    }
    bool is4xGfx() const { return isGfx_4_3_1536() || isGfx_16_9_1440() || isGfx_16_10_1600(); }

    /// The nine views that have layouts and art.
    static std::vector<PixelSize> knownViews();
    /// False for a screen that is passed through as its own view; no layout fits such a view.
    bool hasKnownView() const { return isGfx_3_2_320() || is2xGfx() || is4xGfx(); }
    ScreenProfile profile() const { return profile_; }
    bool isPhone() const { return isGfx_3_2_320() || isGfxiPhoneRetina(); }

    /// Sizes are written for the large views; the phones' worlds are half as wide.
    template <class T>
    T iPhoneAdjust(T value) const {
        return isPhone() ? value / 2 : value;
    }

    /// A size in "@1x" pixels, by graphics class.
    Vec2 adjustGfxSize(Vec2 size) const { return size * (is4xGfx() ? 4.0f : is2xGfx() ? 2.0f : 1.0f); }
    /// Pixels of the pack in use per "@1x" pixel. A downscaled view is of the 2x class but loads "@1x".
    float packFactor() const { return downscaleDevice_ ? 1 : adjustGfxSize({1, 1}).x; }
    /// The base path with the pack's suffix and an extension.
    std::string packPath(std::string_view base, std::string_view extension) const;

    /// The window that the profile asks for.
    engine::Window config() const;

private:
    void chooseAndroidView(std::string_view pack);

    std::string osBranch_;
    std::string osVersion_;
    std::string manufacturer_;
    PixelSize screen_;
    PixelSize view_;
    bool downscaleDevice_ = false;
    ScreenProfile profile_ = ScreenProfile::SHORT_PHONE;
};

}  // namespace zbt
