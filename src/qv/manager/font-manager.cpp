/*
 * Finds or builds fonts in two levels of cache. request looks for a finished font and calls
 * newFont when there is none; newFont always makes a new Font, but loads each file's face only
 * once.
 */
#include "qv/manager/font-manager.hpp"

#include <sstream>

namespace qv {
namespace {

bool isBitmapFont(const std::string& path) {
    return path.find("fnt", 1) != std::string::npos;
}

// The separators stay when a value is absent, so 12 points without a dpi and a dpi of 12 without
// points give different keys.
std::string fontKey(const std::string& path, const FontRequest& wanted) {
    std::ostringstream key;
    key << path << '$';
    if (wanted.points) key << *wanted.points;
    key << '$' << wanted.charcodes << '$';
    if (wanted.dpi) key << *wanted.dpi;
    return key.str();
}

}  // namespace

std::string FontManager::resolve(const std::string& fontName) const {
    const auto named = fontPaths.find(fontName);
    return resources_.getFilePath(named == fontPaths.end() ? fontName : named->second);
}

std::shared_ptr<const Font> FontManager::request(const std::string& fontName, const FontRequest& wanted) {
    const std::string path = resolve(fontName);
    // A bitmap font has one entry per path, so the first request's settings stay with it. If
    // loading throws, the entry stays empty and the next request tries again.
    auto& font = isBitmapFont(path) ? bmFontCache_[path] : cache_[fontKey(path, wanted)];
    if (!font) font = newFont(fontName, wanted);
    return font;
}

std::shared_ptr<const Font> FontManager::newFont(const std::string& fontName, const FontRequest& wanted) {
    const std::string path = resolve(fontName);
    auto& face = faces_[path];
    if (!face) {
        const auto load = isBitmapFont(path) ? engine::loadBitmapFont : engine::loadTrueTypeFont;
        face = load(engine_.asset(path), engine_.textures);
    }
    if (wanted.points) {
        for (const char code : wanted.charcodes) {
            // The cast keeps character codes above 127 from turning negative where char is signed.
            face->advance(static_cast<unsigned char>(code), fontPixels(*wanted.points, wanted.dpi));
        }
    }
    return std::make_shared<Font>(Font{face, path, wanted, fontKey(path, wanted)});
}

}  // namespace qv
