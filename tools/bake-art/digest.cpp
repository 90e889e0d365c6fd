/*
 * Computes a SHA-1 checksum with GLib and copies the text into a string before `g_free` releases
 * GLib's own.
 */
#include "bake-art/digest.hpp"

#include <glib.h>

#include <memory>

namespace bake {

std::string digest(std::string_view bytes) {
    const auto* data = reinterpret_cast<const guchar*>(bytes.data());
    const std::unique_ptr<gchar, decltype(&g_free)> text(
        g_compute_checksum_for_data(G_CHECKSUM_SHA1, data, bytes.size()), g_free);
    return text.get();
}

}  // namespace bake
