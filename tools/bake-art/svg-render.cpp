/*
 * Draws an expanded SVG text into a bitmap with librsvg. The text is parsed, its natural size is
 * found and checked, and a scale and offset then fit it to the output. Parser and drawing errors
 * both go through one function that maps them back to the source.
 */
#include "bake-art/svg-render.hpp"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "bake-art/error.hpp"

namespace bake {
namespace {

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

/// The parser counts the lines of the expanded text; the artist needs the file and line that they came from.
[[noreturn]] void fail(GError* error, const Expansion& svg, const fs::path& source) {
    // Copied first, because clearing the error frees its text.
    std::string message = error ? error->message : "cannot be drawn";
    g_clear_error(&error);
    while (message.ends_with('\n')) message.pop_back();

    const std::string lineMark = " on line ";
    const std::string textMark = " of data: ";
    const auto lineAt = message.find(lineMark);
    const auto textAt = message.find(textMark);
    if (lineAt == std::string::npos || textAt == std::string::npos) throw Error(source.string(), message);
    const std::size_t line = std::strtoul(&message[lineAt + lineMark.size()], nullptr, 10);
    throw Error(svg.origins[std::clamp<std::size_t>(line, 1, svg.origins.size()) - 1],
                message.substr(textAt + textMark.size()));
}

RsvgRectangle documentArea(RsvgHandle* handle, const fs::path& source) {
    RsvgRectangle area{};
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &area.width, &area.height)) return area;
    gboolean hasViewBox = FALSE;
    rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &area);
    if (!hasViewBox) throw Error(source.string(), "the <svg> element has neither a size nor a viewBox");
    // Only the viewBox's size is used, as the drawing area starts at 0, 0 whatever the viewBox's
    // own origin.
    return {0, 0, area.width, area.height};
}

}  // namespace

Bitmap renderSvg(const Expansion& svg, const fs::path& source, std::optional<Size> cover) {
    GError* error = nullptr;
    const auto* bytes = reinterpret_cast<const guint8*>(svg.text.data());
    const Handle handle(rsvg_handle_new_from_data(bytes, svg.text.size(), &error), g_object_unref);
    if (!handle) fail(error, svg, source);

    const RsvgRectangle area = documentArea(handle.get(), source);
    const bool even = std::fmod(area.width, 2) == 0 && std::fmod(area.height, 2) == 0;
    if (area.width < 1 || area.height < 1 || !(even || cover)) {
        throw Error(source.string(), "the width and height must be even, so that \"@1x\" has whole pixels");
    }

    const Size size =
        cover.value_or(Size{static_cast<int>(area.width) * 2, static_cast<int>(area.height) * 2});
    // The larger ratio leaves no gap. A 100 by 50 document covering 200 by 200 gets scale 4 and is
    // 400 wide, so the offset is -100 and 100 pixels are lost on either side.
    const double scale = std::max(size.width / area.width, size.height / area.height);
    Bitmap bitmap(size.width, size.height);
    {
        const Context cr = bitmap.draw();
        cairo_translate(cr.get(), (size.width - area.width * scale) / 2,
                        (size.height - area.height * scale) / 2);
        cairo_scale(cr.get(), scale, scale);
        if (!rsvg_handle_render_document(handle.get(), cr.get(), &area, &error)) fail(error, svg, source);
    }
    return bitmap;
}

}  // namespace bake
