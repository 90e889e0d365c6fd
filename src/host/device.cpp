#include "host/device.hpp"

namespace host {
namespace {

using IOSEvent = zbt::ZBTVEXOAppIOS::Event;

zbt::PixelSize upright(zbt::PixelSize size) {
    return {std::min(size.width, size.height), std::max(size.width, size.height)};
}

/// Shape counts for more than size: bars show more than scaling does.
zbt::PixelSize nearestView(zbt::PixelSize screen) {
    // The smaller logarithm is that of the scale at which the view fits. A screen twice the view's
    // size both ways costs ln 2, about 0.69; one just as wide but 1.2 times as high costs 4 × ln
    // 1.2, about 0.73, so the first is nearer.
    constexpr double SHAPE_WEIGHT = 4;
    return std::ranges::min(zbt::ZBT::knownViews(), {}, [&](zbt::PixelSize view) {
        const double across = std::log(static_cast<double>(screen.width) / view.width);
        const double down = std::log(static_cast<double>(screen.height) / view.height);
        return SHAPE_WEIGHT * std::abs(across - down) + std::abs(std::min(across, down));
    });
}

game::BuildVariant variantOf(const Options& options) {
    if (options.platform != Platform::ANDROID) return {};
    // A name that no variant has gives the default variant.
    return game::BuildVariant::named(options.variant).value_or(game::BuildVariant{});
}

engine::Environment describe(const Options& options, engine::Environment device) {
    // The desktop keeps the machine's own environment, whatever screen the options name.
    if (options.platform == Platform::DESKTOP) return device;
    device.osBrand = options.platform == Platform::IOS ? "iOS" : "Android";
    if (options.platform == Platform::ANDROID) device.log("the Android start script is running");
    if (variantOf(options).OVERRIDE_ANDROID_BUILD_TARGET_AMAZON) device.manufacturer = "Amazon";

    const auto report = [&](zbt::PixelSize screen) {
        device.horizontalResolution = screen.width;
        device.verticalResolution = screen.height;
    };
    if (options.screen) {
        report(*options.screen);
        // The screen is tried as given, and is replaced only if it has no known view. The search
        // wants it upright: 1136x640 is compared as 640x1136.
        if (!zbt::ZBT(device).hasKnownView()) report(nearestView(upright(*options.screen)));
    }
    return device;
}

}  // namespace

Device::Device(const Options& options, engine::Environment machine, game::BuildSettings settings)
    : engine(describe(options, std::move(machine))),
      standIns(engine),
      application(engine, standIns.bridgesOf(options.platform), variantOf(options), std::move(settings)),
      platform_(options.platform),
      screenSize_(engine.window.screenSize) {
    // The engine may have been given a nearer view, so the size that was asked for is kept here
    // for the host.
    if (platform_ != Platform::DESKTOP && options.screen) {
        const auto [width, height] = upright(*options.screen);
        screenSize_ = {static_cast<float>(width), static_cast<float>(height)};
    }
    // Comes last, when the application has been built and can hear it.
    standIns.appIOS.raise(IOSEvent::APP_DID_BECOME_ACTIVATE);
}

// The game listens only for its own platform's events, so each of these may raise them all.

void Device::enterBackground() {
    // Touches end first, while the game is still in the foreground.
    engine.input.cancelAllTouches();
    standIns.appIOS.raise(IOSEvent::APP_WILL_RESIGN_ACTIVE);
    standIns.appIOS.raise(IOSEvent::APP_DID_ENTER_BACKGROUND);
    engine.dispatchEvent(engine::EVENT_ACTIVITY_STOP);
    // No bridge tells the desktop game, and a minimised window may be killed as a phone's app may.
    if (platform_ == Platform::DESKTOP) application.appDelegate.appDidEnterBackground();
}

void Device::enterForeground() {
    standIns.appIOS.raise(IOSEvent::APP_WILL_ENTER_FOREGROUND);
    standIns.appIOS.raise(IOSEvent::APP_DID_BECOME_ACTIVATE);
    engine.dispatchEvent(engine::EVENT_ACTIVITY_START);
}

bool Device::pressBack() {
    // Elsewhere there is no such button, so the press counts as dealt with.
    return platform_ != Platform::ANDROID || standIns.helper.pressBack();
}

void Device::close() {
    // Goes through the background first, as that is where the desktop game is told that it is
    // being left.
    enterBackground();
    standIns.appIOS.raise(IOSEvent::APP_WILL_TERMINATE);
}

std::filesystem::path findAssets() {
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto built = folder / "assets";
    const auto installed = (folder / PALMORA_INSTALLED_ASSETS).lexically_normal();
    for (const auto& assets : {built, installed}) {
        // Looks for "images" inside, so that a stray folder named "assets" is not taken. The build
        // folder wins if both qualify.
        if (std::filesystem::is_directory(assets / "images")) return assets;
    }
    throw std::runtime_error("no assets in " + built.string() + " or " + installed.string());
}

}  // namespace host
