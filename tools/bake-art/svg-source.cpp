/*
 * Completes a picture's SVG and finds references in it that lead nowhere. The composer loads the
 * palette and the shared definitions once, then expands each source and inserts the definitions
 * directly after its opening <svg> tag. The insertion adds no line breaks of its own, so the
 * expansion's line origins stay valid.
 */
#include "bake-art/svg-source.hpp"

#include <algorithm>

#include "bake-art/error.hpp"

namespace bake {
namespace {

constexpr auto npos = std::string::npos;

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != npos;
}

std::string rampGradients(const std::string& ramp, const Palette& palette) {
    // The lookup throws when the ramp lacks a shade, so a ramp in use needs glint, light, base,
    // dark and deep.
    const auto stop = [&](const std::string& offset, const std::string& shade) {
        return "<stop offset='" + offset + "' stop-color='" + palette.colours.at(ramp + "." + shade) + "'/>";
    };
    return "<linearGradient id=\"" + ramp + "-linear\" x1='0.25' y1='0' x2='0.65' y2='1'>" +
           stop("0", "light") + stop("0.5", "base") + stop("1", "dark") + "</linearGradient>" +
           "<radialGradient id=\"" + ramp + "-radial\" cx='0.42' cy='0.38' r='0.72' fx='0.32' fy='0.26'>" +
           stop("0", "glint") + stop("0.2", "light") + stop("0.52", "base") + stop("0.85", "dark") +
           stop("1", "deep") + "</radialGradient>";
}

/// The first element with an id wins, so a shared one steps aside when the picture has its own.
void yieldIds(std::string& definitions, const std::string& svg) {
    const std::string key = " id=\"";
    // When the picture has ` id="gold-linear"` too, the shared one becomes `
    // id="gold-linear-unused"`. Only double-quoted ids after a space are found, so the generated
    // gradients must write theirs that way.
    for (auto at = definitions.find(key); at != npos; at = definitions.find(key, at + 1)) {
        const auto close = definitions.find('"', at + key.size());
        if (contains(svg, definitions.substr(at, close + 1 - at))) definitions.insert(close, "-unused");
    }
}

}  // namespace

SvgComposer::SvgComposer(const fs::path& artDir) : palette_(readPalette(artDir / "shared/palette.list")) {
    sharedDefinitions_ = expandTemplate(artDir / "shared/defs.svg", {}, palette_, artDir.string()).text;
    // On one line, so that the picture's own lines keep their numbers in error messages.
    std::ranges::replace(sharedDefinitions_, '\n', ' ');
}

Expansion SvgComposer::compose(const fs::path& source, const Parameters& parameters,
                               const std::string& wantedAt) const {
    Expansion svg = expandTemplate(source, parameters, palette_, wantedAt);
    const auto rootEnd = svg.text.find('>', svg.text.find("<svg"));
    // Covers a missing "<svg" as well, since a search that starts at npos finds nothing.
    if (rootEnd == npos) throw Error(source.string(), "there is no <svg> element");
    // A self-closed root has no inside to insert into.
    if (svg.text[rootEnd - 1] != '/') svg.text.insert(rootEnd + 1, definitionsFor(svg.text));
    return svg;
}

std::string SvgComposer::definitionsFor(const std::string& svg) const {
    std::string definitions = sharedDefinitions_ + "<defs>";
    for (const std::string& ramp : palette_.ramps) {
        // Gradients are added only for ramps that the picture's own text mentions.
        if (contains(svg, "#" + ramp + "-linear") || contains(svg, "#" + ramp + "-radial")) {
            definitions += rampGradients(ramp, palette_);
        }
    }
    yieldIds(definitions, svg);
    return definitions + "</defs>";
}

std::set<std::string> danglingReferences(const std::string& svg) {
    const auto idsAfter = [&](std::initializer_list<std::string_view> marks) {
        std::set<std::string> ids;
        for (const std::string_view mark : marks) {
            for (auto at = svg.find(mark); at != npos; at = svg.find(mark, at)) {
                at += mark.size();
                // An id ends at a quote or a closing bracket. If the text uses `url(#glow)` and
                // `href="#gem"` but defines only `id="gem"`, then "glow" is left over.
                ids.insert(svg.substr(at, svg.find_first_of("\"')", at) - at));
            }
        }
        return ids;
    };
    std::set<std::string> dangling = idsAfter({"url(#", "href=\"#", "href='#"});
    for (const std::string& id : idsAfter({"id=\"", "id='"})) dangling.erase(id);
    dangling.erase("none");  // the way for a parameter to switch a part off
    return dangling;
}

}  // namespace bake
