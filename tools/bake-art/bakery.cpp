/*
 * Paints the pictures, builds atlases and contact sheets from them, and skips what the cache
 * reports as current. run works in two rounds: the first gives each Item its key and leaves
 * bitmaps in the cache, and the second reads those keys and bitmaps, so it must not begin until
 * the first is done. An atlas or sheet digests the keys of its members, so a change in one picture
 * reaches the files made from it. bakeAll saves the cache whether the run succeeds or throws.
 */
#include "bake-art/bakery.hpp"

#include <set>

#include "bake-art/atlas.hpp"
#include "bake-art/cache.hpp"
#include "bake-art/contact-sheet.hpp"
#include "bake-art/digest.hpp"
#include "bake-art/encode.hpp"
#include "bake-art/painter.hpp"
#include "bake-art/parallel.hpp"

namespace bake {
namespace {

using Kind = Picture::Kind;

fs::path absoluteFolder(const fs::path& folder) {
    return fs::weakly_canonical(fs::absolute(folder));
}

class Bakery {
public:
    // Both arguments are held by reference and must outlive the Bakery. The jobs in run refer to
    // elements of items_, so it must not grow once it is filled here.
    Bakery(const BakeOptions& options, Cache& cache)
        : options_(options),
          outDir_(absoluteFolder(options.outDir)),
          cache_(cache),
          painter_(options.artDir),
          atlases_(readAtlases(options.artDir)) {
        for (Picture& picture : readAllFamilies(options.artDir, atlases_)) {
            items_.push_back({std::move(picture), {}});
        }
    }

    void run() {
        // Frames are quick, so they go last and fill the gaps that the large pictures leave.
        std::vector<Job> pictures;
        for (const bool frames : {false, true}) {
            for (Item& item : items_) {
                if ((item.picture.kind == Kind::frame) != frames) continue;
                pictures.emplace_back([this, &item] { bakePicture(item); });
            }
        }
        runAll(pictures);

        std::vector<Job> collections;
        for (const AtlasPlan& plan : atlases_) collections.emplace_back([this, &plan] { bakeAtlas(plan); });
        std::set<std::string> families;
        for (const Item& item : items_) {
            if (!options_.contactSheetDir || item.picture.kind == Kind::copy) continue;
            // insert tells whether the family is new, so a family gets one sheet however many
            // pictures it has.
            if (!families.insert(item.picture.family).second) continue;
            collections.emplace_back([this, &item] { bakeContactSheet(item.picture.family); });
        }
        runAll(collections);
        // Comes after both rounds, and is skipped if one of them throws.
        cache_.sweep(outDir_);
    }

private:
    struct Item {
        Picture picture;
        // Empty until bakePicture has run for this item.
        std::string key;
    };

    fs::path packFile(const std::string& path, Pack pack, const std::string& extension) const {
        return outDir_ / (path + pack.suffix + "." + extension);
    }

    // A frame has no file of its own, as it ends up in an atlas. An image has one for each pack,
    // and the other kinds have one under their name as it stands.
    std::vector<fs::path> filesOf(const Picture& picture) const {
        if (picture.kind == Kind::frame) return {};
        if (picture.kind != Kind::image) return {outDir_ / picture.name};
        std::vector<fs::path> files;
        for (const Pack pack : packs) files.push_back(packFile(picture.name, pack, picture.format));
        return files;
    }

    void writePacks(const Bitmap& master, const std::string& path, const std::string& format,
                    const std::string& key) {
        for (const Pack pack : packs) {
            // Each pack is shrunk from the full master and not from another pack, so rounding
            // errors do not add up. masterScale has to be a multiple of the pack's scale for the
            // factor to be exact.
            const Bitmap scaled = shrink(master, masterScale / pack.scale);
            cache_.write(packFile(path, pack, format), encode(scaled, format), key);
        }
    }

    /// A frame leaves its master in the cache, for its atlas; other pictures leave just their proof.
    void bakePicture(Item& item) {
        const Picture& picture = item.picture;
        const std::string recipe = painter_.recipe(picture);
        // The kind is part of the key because it decides what is cached under it: a frame's master
        // or another picture's proof.
        item.key = digest(options_.toolVersion + std::to_string(static_cast<int>(picture.kind)) + recipe);
        const bool current = cache_.isCurrent(filesOf(picture), item.key);
        // For a copy the recipe is itself the content to write. No bitmap is stored for it, so it
        // has to leave before the check below, which asks for one.
        if (picture.kind == Kind::copy) {
            if (!current) cache_.write(outDir_ / picture.name, recipe, item.key);
            return;
        }
        // Current files are not enough: atlases and contact sheets load the bitmap by this key, so
        // a missing one means painting again.
        if (cache_.hasBitmap(item.key) && current) return;

        const Bitmap bitmap = painter_.paint(picture);
        if (picture.kind == Kind::image) writePacks(bitmap, picture.name, picture.format, item.key);
        if (picture.kind == Kind::single) {
            cache_.write(outDir_ / picture.name, encode(bitmap, picture.format), item.key);
        }
        cache_.storeBitmap(item.key, picture.kind == Kind::frame ? bitmap : proofOf(picture, bitmap));
    }

    void bakeAtlas(const AtlasPlan& plan) {
        std::string recipe = options_.toolVersion + std::to_string(plan.size.width) + "x" +
                             std::to_string(plan.size.height) + plan.format + (plan.trim ? " trim" : "") +
                             (plan.rotate ? " rotate" : "");
        // With names and keys in the recipe, adding, renaming or repainting a frame rebuilds the
        // atlas, as does a change of size, format, trim or rotate.
        for (const auto& [picture, key] : items_) {
            if (picture.atlas == plan.id) recipe += picture.name + key;
        }
        std::vector<fs::path> files;
        for (const Pack pack : packs) {
            files.push_back(packFile(plan.path, pack, plan.format));
            files.push_back(packFile(plan.path, pack, "atlas"));
        }
        const std::string atlasKey = digest(recipe);
        if (cache_.isCurrent(files, atlasKey)) return;

        std::vector<FrameMaster> masters;
        for (const auto& [picture, key] : items_) {
            if (picture.atlas == plan.id) masters.push_back({picture.name, cache_.loadBitmap(key)});
        }
        const Atlas atlas = buildAtlas(plan, std::move(masters));
        writePacks(atlas.master, plan.path, plan.format, atlasKey);
        for (const Pack pack : packs) {
            cache_.write(packFile(plan.path, pack, "atlas"), describeAtlas(atlas, pack), atlasKey);
        }
    }

    void bakeContactSheet(const std::string& family) {
        std::vector<const Item*> members;
        std::string recipe;
        for (const Item& item : items_) {
            if (item.picture.family != family || item.picture.kind == Kind::copy) continue;
            members.push_back(&item);
            // The tool version is not added here, since it already went into each item's key.
            recipe += item.picture.name + item.key;
        }
        // Needs contactSheetDir to be set; run queues this job in that case alone.
        const fs::path file = absoluteFolder(*options_.contactSheetDir) / contactSheetName(family);
        if (cache_.isCurrent({file}, digest(recipe))) return;

        std::vector<Proof> proofs;
        for (const Item* item : members) {
            const Bitmap cached = cache_.loadBitmap(item->key);
            const bool isMaster = item->picture.kind == Kind::frame;
            // Frames are cached as masters and get their proof here, while the others were stored
            // as proofs.
            proofs.push_back({labelOf(item->picture), isMaster ? proofOf(item->picture, cached) : cached});
        }
        cache_.write(file, encode(drawContactSheet(proofs), "png"), digest(recipe));
    }

    const BakeOptions& options_;
    fs::path outDir_;
    Cache& cache_;
    Painter painter_;
    std::vector<AtlasPlan> atlases_;
    std::vector<Item> items_;
};

}  // namespace

int bakeAll(const BakeOptions& options) {
    Cache cache(options.cacheDir);
    try {
        Bakery(options, cache).run();
    } catch (...) {
        cache.save();  // what did succeed need not be done again once the fault is mended
        throw;
    }
    cache.save();
    return cache.filesWritten();
}

}  // namespace bake
