/*
 * Settles the device profile once, in the constructor. The screen is turned to portrait, a logical
 * view is derived from it by platform, and that view's row in PACKS supplies the layout profile,
 * scale and suffixes that the rest of the class answers from. Off mobile, the constructor also
 * writes the default resolution into the caller's environment.
 */
#include "zbt/zbt-config.hpp"

#include <algorithm>
#include <array>

namespace zbt {
namespace {

// Given in landscape; the constructor's swap turns it into the 768x1024 view, which has a row in
// PACKS.
constexpr PixelSize DEFAULT_SCREEN{1024, 768};

struct Pack {
    PixelSize view;
    ScreenProfile profile;
    // Brings views of different density to one world: 640x960 at 0.5 is the 320x480 of the first
    // row, so both share a profile.
    float globalScale;
    std::string_view assetSuffix;
    std::string_view bgSuffix;
};

using enum ScreenProfile;

/// The first row also serves a view that is none of these.
constexpr std::array PACKS{
    Pack{{320, 480}, SHORT_PHONE, 1, "@1x", "-320x480"},
    Pack{{640, 960}, SHORT_PHONE, 0.5f, "@2x", "-640x960"},
    Pack{{640, 1136}, TALL_PHONE, 0.5f, "@2x", "-640x1136"},
    Pack{{768, 1024}, TABLET_4_3, 1, "@2x", "-768x1024"},
    Pack{{1536, 2048}, TABLET_4_3, 0.5f, "@4x", "-1536x2048"},
    Pack{{720, 1280}, WIDE_16_9, 1, "@2x", "-800x1280"},
    Pack{{800, 1280}, WIDE_16_10, 1, "@2x", "-800x1280"},
    Pack{{1440, 2560}, WIDE_16_9, 0.5f, "@4x", "-1600x2560"},
    Pack{{1600, 2560}, WIDE_16_10, 0.5f, "@4x", "-1600x2560"},
};

PixelSize iosView(PixelSize screen) {
    const auto [w, h] = screen;
    if (w == 750 || h == 750) return {640, 1136};
    if (w == 1080 || h == 1920 || w == 1242 || h == 2208) return {1440, 2560};
    return screen;
}

}  // namespace

ZBT::ZBT(engine::Environment& environment, std::string_view androidBuildApk)
    : osBranch_(environment.osBrand),
      osVersion_(environment.osVersion),
      manufacturer_(environment.manufacturer) {
    if (!isMobile()) {
        environment.horizontalResolution = DEFAULT_SCREEN.width;
        environment.verticalResolution = DEFAULT_SCREEN.height;
    }
    // An empty optional compares as less than 0, so a missing size falls back just as a zero or
    // negative one does.
    const auto reported = [](std::optional<int> pixels, int usual) { return pixels > 0 ? *pixels : usual; };
    screen_ = {reported(environment.horizontalResolution, DEFAULT_SCREEN.width),
               reported(environment.verticalResolution, DEFAULT_SCREEN.height)};
    if (screen_.width > screen_.height) std::swap(screen_.width, screen_.height);

    if (isAndroid()) {
        chooseAndroidView(androidBuildApk);
    } else {
        view_ = iosView(screen_);
    }

    const auto* found = std::ranges::find(PACKS, view_, &Pack::view);
    const Pack& pack = found == PACKS.end() ? PACKS.front() : *found;
    profile_ = pack.profile;
    GLOBAL_SCALE_X = GLOBAL_SCALE_Y = downscaleDevice_ ? 2 : pack.globalScale;
    ASSET_SUFFIX = downscaleDevice_ ? "@1x" : pack.assetSuffix;
    BG_SUFFIX = downscaleDevice_ ? "-400x640" : pack.bgSuffix;
}

void ZBT::chooseAndroidView(std::string_view pack) {
    const auto [w, h] = screen_;
    const double ratio = static_cast<double>(h) / w;
    const bool hasSmallArt = pack != "2x4x";
    const bool hasLargeArt = pack != "1x2x";
    const bool isSquarish = ratio < 1.5;
    // 1.7777 lies just under 16/9, so that 1080x1920 gets the 720x1280 view. 600x1024, with a
    // ratio of about 1.71, gets 800x1280.
    view_ = ratio >= 1.7777 ? PixelSize{720, 1280} : isSquarish ? PixelSize{768, 1024} : PixelSize{800, 1280};

    // Large art is tried first: 1080x1920 doubles its view to 1440x2560 with "default" but stays
    // at 720x1280 with "1x2x". A 480x800 screen fits neither of the first two branches and is
    // smaller than its 800x1280 view both ways, so it is downscaled unless the pack is "2x4x".
    if (hasLargeArt && (h >= 1920 || w > 900)) {
        view_ = {view_.width * 2, view_.height * 2};
    } else if (hasSmallArt && h <= 480) {
        view_ = {320, 480};
    } else {
        downscaleDevice_ = hasSmallArt && !isSquarish && w < view_.width && h < view_.height;
    }
}

std::vector<PixelSize> ZBT::knownViews() {
    std::vector<PixelSize> views(PACKS.size());
    std::ranges::transform(PACKS, views.begin(), &Pack::view);
    return views;
}

std::string ZBT::packPath(std::string_view base, std::string_view extension) const {
    return std::string(base).append(ASSET_SUFFIX).append(extension);
}

engine::Window ZBT::config() const {
    return {.title = "Zorbelt : <Swipe>",
            .screenSize = {getScreenWidth(), getScreenHeight()},
            .viewSize = {getViewWidth(), getViewHeight()}};
}

}  // namespace zbt
