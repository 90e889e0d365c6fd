/*
 * Reads and writes whole files as strings of bytes, and reports failures as an `Error`.
 */
#include "bake-art/files.hpp"

#include <fstream>
#include <sstream>
#include <thread>

#include "bake-art/error.hpp"

namespace bake {

std::string readFile(const fs::path& file, const std::string& wantedAt) {
    std::ifstream in(file, std::ios::binary);
    if (!in || fs::is_directory(file)) throw Error(wantedAt, "cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // The thread's id keeps two threads that write the same file from sharing a draft.
    std::ostringstream draft;
    draft << file.string() << ".part" << std::this_thread::get_id();
    std::ofstream out(draft.str(), std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the stream, so a late failure such as a full disk is noticed before the
    // rename.
    out.close();
    if (!out) throw Error(file.string(), "cannot write the file");
    fs::rename(draft.str(), file);
}

}  // namespace bake
