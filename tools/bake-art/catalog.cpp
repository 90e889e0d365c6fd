/*
 * Turns the list files of the art folder into plans for atlases and pictures, and rejects bad
 * lines with an `Error` that names the place. `readAtlases` comes first, because `readAllFamilies`
 * checks the atlas of each frame against its result. `readAllFamilies` finds the families by their
 * list files and reads each through `readFamily`, which leaves the checks between pictures to its
 * caller.
 */
#include "bake-art/catalog.hpp"

#include <algorithm>
#include <set>
#include <sstream>

#include "bake-art/error.hpp"

namespace bake {
namespace {

constexpr const char* listName = "pictures.list";

// Reads number, letter, number and then insists on the end of the word. "64x32" gives 64 by 32,
// while "64x32px" fails because characters are left over, and "0x32" because both sides must be at
// least 1.
Size parseSize(const std::string& word, const std::string& where) {
    std::istringstream in(word);
    Size size;
    char cross = 0;
    in >> size.width >> cross >> size.height;
    if (!in || !in.eof() || cross != 'x' || size.width < 1 || size.height < 1) {
        throw Error(where, "expected a size such as 64x32, found '" + word + "'");
    }
    return size;
}

// Takes the format with or without its dot, so that both a word of the list and the extension of a
// path can be passed in.
std::string parseFormat(std::string word, const std::string& where) {
    if (word.starts_with('.')) word.erase(0, 1);
    if (word != "png" && word != "webp" && word != "jpg") {
        throw Error(where, "the format must be png, webp or jpg, not '" + word + "'");
    }
    return word;
}

Picture parsePicture(const ListLine& line, const fs::path& folder) {
    const auto& [where, words] = line;
    const std::string& verb = words[0];
    // The source is the last fixed word, at index `needed - 1`, and the parameters start right
    // after it. For "copy NAME SOURCE" that is word 2 with parameters from word 3; the other verbs
    // have one more word in between.
    const std::size_t needed = verb == "copy" ? 3 : 4;
    if (words.size() < needed) throw Error(where, "too few words for '" + verb + "'");

    Picture picture;
    picture.where = where;
    picture.name = words[1];
    picture.source = (folder / words[needed - 1]).lexically_normal();
    picture.parameters = parseParameters(std::span(words).subspan(needed), where);
    if (verb == "frame") {
        picture.kind = Picture::Kind::frame;
        picture.atlas = words[1];
        picture.name = words[2];
    } else if (verb == "image" || verb == "sheet") {
        picture.format = parseFormat(words[2], where);
        // The same word has also gone into `source` as if it were a path, so test `sheet` before
        // using `source`. The kind stays `image`, the default.
        if (verb == "sheet") picture.sheet = words[3];
    } else if (verb == "single") {
        picture.kind = Picture::Kind::single;
        picture.format = parseFormat(fs::path(picture.name).extension().string(), where);
        picture.cover = parseSize(words[2], where);
    } else if (verb == "copy") {
        picture.kind = Picture::Kind::copy;
    } else {
        throw Error(where, "expected frame, image, sheet, single or copy, found '" + verb + "'");
    }
    return picture;
}

}  // namespace

std::vector<AtlasPlan> readAtlases(const fs::path& artDir) {
    std::vector<AtlasPlan> atlases;
    for (const auto& [where, words] : readList(artDir / "atlases.list")) {
        if (words[0] != "atlas" || words.size() < 5) {
            throw Error(where, "expected: atlas ID PATH WxH FORMAT [trim] [rotate]");
        }
        AtlasPlan atlas{where, words[1], words[2], parseSize(words[3], where), parseFormat(words[4], where)};
        // An even size can be halved without a remainder.
        if (atlas.size.width % 2 || atlas.size.height % 2) throw Error(where, "the size must be even");
        for (const std::string& option : std::span(words).subspan(5)) {
            if (option != "trim" && option != "rotate") throw Error(where, "unknown option '" + option + "'");
            (option == "trim" ? atlas.trim : atlas.rotate) = true;
        }
        atlases.push_back(atlas);
    }
    return atlases;
}

std::vector<Picture> readFamily(const fs::path& artDir, const std::string& family) {
    std::vector<Picture> pictures;
    for (const ListLine& line : readList(artDir / family / listName)) {
        pictures.push_back(parsePicture(line, artDir / family));
        pictures.back().family = family;
    }
    return pictures;
}

std::vector<Picture> readAllFamilies(const fs::path& artDir, const std::vector<AtlasPlan>& atlases) {
    // The set puts the families in order of name, whatever order the directory iterator finds them
    // in.
    std::set<std::string> families;
    for (const auto& entry : fs::recursive_directory_iterator(artDir)) {
        if (entry.path().filename() != listName) continue;
        families.insert(entry.path().parent_path().lexically_relative(artDir).string());
    }

    std::vector<Picture> pictures;
    std::map<std::string, std::string> madeAt;
    for (const std::string& family : families) {
        for (Picture& picture : readFamily(artDir, family)) {
            const bool atlasKnown = std::ranges::count(atlases, picture.atlas, &AtlasPlan::id) > 0;
            if (picture.kind == Picture::Kind::frame && !atlasKnown) {
                throw Error(picture.where, "no atlas is called '" + picture.atlas + "'");
            }
            // Frames need a unique name only within their atlas: "a:coin" and "b:coin" can both
            // exist. Other pictures have an empty atlas and share one set of names. `emplace`
            // keeps the older entry, so on a clash `first` still tells where the name was first
            // made.
            const auto [first, isNew] = madeAt.emplace(picture.atlas + ":" + picture.name, picture.where);
            if (!isNew) throw Error(picture.where, "'" + picture.name + "' is also made at " + first->second);
            pictures.push_back(std::move(picture));
        }
    }
    return pictures;
}

}  // namespace bake
