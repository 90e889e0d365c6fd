/*
 * Turns a catalogue picture into a text that stands for its inputs or into pixels, with named
 * sheets going to drawing code and SVG sources through the composer, so that recipe() covers the
 * same composed text that paint() renders.
 */
#include "bake-art/painter.hpp"

#include <iostream>

#include "bake-art/error.hpp"
#include "bake-art/sheets/sheets.hpp"
#include "bake-art/svg-render.hpp"

namespace bake {

std::string Painter::recipe(const Picture& picture) const {
    if (!picture.sheet.empty()) return picture.sheet;
    if (picture.kind == Picture::Kind::copy) return readFile(picture.source, picture.where);
    // The cover size goes in front because the same SVG text at another size gives other pixels.
    const Size cover = picture.cover.value_or(Size{});
    return std::to_string(cover.width) + "x" + std::to_string(cover.height) +
           composer_.compose(picture.source, picture.parameters, picture.where).text;
}

Bitmap Painter::paint(const Picture& picture) const {
    if (!picture.sheet.empty()) {
        for (const sheets::Sheet& sheet : sheets::allSheets()) {
            if (sheet.name == picture.sheet) return sheets::drawSheet(sheet);
        }
        throw Error(picture.where, "no drawing code is called '" + picture.sheet + "'");
    }
    const Expansion svg = composer_.compose(picture.source, picture.parameters, picture.where);
    for (const std::string& id : danglingReferences(svg.text)) {
        std::cerr << picture.source.string() + ": warning: nothing has the id '" + id + "'\n";
    }
    return renderSvg(svg, picture.source, picture.cover);
}

}  // namespace bake
