#pragma once

#include <map>

#include "engine/font.hpp"
#include "qv/manager/resource-manager.hpp"

namespace qv {

struct FontRequest {
    std::optional<float> points;
    std::string charcodes;  ///< Glyphs to preload.
    std::optional<float> dpi;
};

struct Font {
    std::shared_ptr<engine::Font> face;  ///< Shared by every font of the same file.
    std::string path;
    FontRequest request;
    std::string uid;
};

/// Loads fonts by app font name or path, and never releases them.
class FontManager {
public:
    FontManager(engine::Engine& engine, const ResourceManager& resources)
        : engine_(engine), resources_(resources) {}

    std::map<std::string, std::string> fontPaths{{"arial-rounded", "fonts/arial-rounded.ttf"}};

    std::shared_ptr<const Font> request(const std::string& fontName, const FontRequest& wanted = {});
    std::shared_ptr<const Font> newFont(const std::string& fontName, const FontRequest& wanted = {});

private:
    std::string resolve(const std::string& fontName) const;

    engine::Engine& engine_;
    const ResourceManager& resources_;
    std::map<std::string, std::shared_ptr<engine::Font>> faces_;
    std::map<std::string, std::shared_ptr<const Font>> cache_;
    std::map<std::string, std::shared_ptr<const Font>> bmFontCache_;
};

/// The size in pixels; a point is a pixel at 72 dpi.
inline float fontPixels(float points, std::optional<float> dpi) {
    return dpi ? points * *dpi / 72 : points;
}

}  // namespace qv
