/*
 * Queues a quad for each frame read from the input, then aborts unless the vertices are finite and
 * their texture coordinates lie within 0 to 1.
 */
#include <cmath>

#include "fuzz.hpp"
#include "qv/texture-packer.hpp"

/// Whatever is accepted must be fit to draw.
void fuzz(std::string_view input) {
    engine::DrawList list;
    for (const auto& frame : qv::readAtlasDescriptor(input).value_or(std::vector<qv::AtlasFrame>{})) {
        list.addQuad({}, nullptr, frame.quad);
    }
    for (const engine::Vertex& vertex : list.vertices()) {
        // An infinity or NaN in either coordinate carries into the sum.
        require(std::isfinite(vertex.position.x + vertex.position.y));
        require(std::min(vertex.uv.x, vertex.uv.y) >= 0 && std::max(vertex.uv.x, vertex.uv.y) <= 1);
    }
}
