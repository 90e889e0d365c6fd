/*
 * Paints one family's matching pictures in parallel, writes a PNG for each, and collects their
 * proofs in catalogue order for a contact sheet drawn once the jobs are done.
 */
#include "bake-art/preview.hpp"

#include "bake-art/catalog.hpp"
#include "bake-art/contact-sheet.hpp"
#include "bake-art/encode.hpp"
#include "bake-art/error.hpp"
#include "bake-art/painter.hpp"
#include "bake-art/parallel.hpp"

namespace bake {

void previewFamily(const fs::path& artDir, const std::string& family, const std::string& only,
                   const fs::path& outDir) {
    const Painter painter(artDir);
    std::vector<Picture> pictures = readFamily(artDir, family);
    std::erase_if(pictures, [&](const Picture& picture) {
        return picture.kind == Picture::Kind::copy ||
               (picture.atlas + "/" + picture.name).find(only) == std::string::npos;
    });
    if (pictures.empty()) throw Error((artDir / family).string(), "no picture matches '" + only + "'");

    // Sized before the jobs are made, since each keeps a reference to its own element and growing
    // the vector would leave it dangling.
    std::vector<Proof> proofs(pictures.size());
    std::vector<Job> jobs;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        jobs.emplace_back([&, &picture = pictures[i], &proof = proofs[i]] {
            const Bitmap painted = painter.paint(picture);
            proof = {labelOf(picture), proofOf(picture, painted)};
            // A master is at scale 4, so halving gives @2x; a picture with a cover is already at
            // its final size.
            writeFile(outDir / picture.atlas / (proof.label + ".png"),
                      encode(shrink(painted, picture.cover ? 1 : 2), "png"));
        });
    }
    runAll(jobs);
    writeFile(outDir / contactSheetName(family), encode(drawContactSheet(proofs), "png"));
}

}  // namespace bake
