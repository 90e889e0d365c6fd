/*
 * Remembers which key each baked file was made from, so that a bake can skip what has not changed.
 * The constructor loads the old ledger into `keys_`, `isCurrent` compares against it, and `write`
 * adds to it. `isCurrent` and `hasBitmap` also note in `wanted_` what they were asked about.
 * `sweep` drops the rest, so it must come after all the questions, and `save` after it, or the
 * ledger would list swept files.
 */
#include "bake-art/cache.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "bake-art/error.hpp"

namespace bake {
namespace {

constexpr const char* ledgerName = "pictures.ledger";
constexpr const char* bitmapExtension = ".bitmap";

}  // namespace

Cache::Cache(fs::path folder) : folder_(std::move(folder)) {
    fs::create_directories(folder_);
    std::ifstream in(folder_ / ledgerName);
    std::string key;
    for (fs::path file; in >> key >> file;) keys_[file] = key;
    // If this bake is killed, the old ledger must not vouch for files that it has already replaced.
    fs::remove(folder_ / ledgerName);
}

bool Cache::isCurrent(const std::vector<fs::path>& files, const std::string& key) {
    const std::scoped_lock lock(mutex_);
    wanted_.insert(files.begin(), files.end());
    return std::ranges::all_of(files, [&](const fs::path& file) {
        const auto known = keys_.find(file);
        return known != keys_.end() && known->second == key && fs::exists(file);
    });
}

// The key is recorded after the file is in place, so a failed write records nothing. This does not
// mark the file as wanted: without a call to `isCurrent` for it, `sweep` treats it as a left-over.
void Cache::write(const fs::path& file, std::string_view bytes, const std::string& key) {
    writeFile(file, bytes);
    const std::scoped_lock lock(mutex_);
    keys_[file] = key;
    ++filesWritten_;
}

bool Cache::hasBitmap(const std::string& key) {
    const std::scoped_lock lock(mutex_);
    wanted_.insert(bitmapFile(key));
    return fs::exists(bitmapFile(key));
}

Bitmap Cache::loadBitmap(const std::string& key) const {
    std::ifstream in(bitmapFile(key), std::ios::binary);
    Size size;
    in >> size.width >> size.height;
    // Skips the newline after the height, so that the read starts at the first pixel byte.
    in.ignore();
    Bitmap bitmap(size.width, size.height);
    in.read(reinterpret_cast<char*>(bitmap.pixels.data()), std::ssize(bitmap.pixels) * 4);
    if (!in) throw Error(bitmapFile(key).string(), "is damaged; delete it");
    return bitmap;
}

void Cache::storeBitmap(const std::string& key, const Bitmap& bitmap) const {
    std::string bytes = std::to_string(bitmap.width) + " " + std::to_string(bitmap.height) + "\n";
    bytes.append(reinterpret_cast<const char*>(bitmap.pixels.data()), bitmap.pixels.size() * 4);
    writeFile(bitmapFile(key), bytes);
}

void Cache::sweep(const fs::path& outDir) {
    for (const auto& entry : fs::directory_iterator(folder_)) {
        if (entry.path().extension() == bitmapExtension && !wanted_.contains(entry)) fs::remove(entry);
    }
    std::erase_if(keys_, [&](const auto& known) {
        const fs::path& file = known.first;
        if (wanted_.contains(file)) return false;
        // A file outside `outDir` has a relative path that starts with "..": it is forgotten, but
        // stays on disk.
        if (!file.lexically_relative(outDir).string().starts_with("..")) fs::remove(file);
        return true;
    });
}

void Cache::save() const {
    std::ostringstream ledger;
    for (const auto& [file, key] : keys_) ledger << key << ' ' << file << '\n';
    writeFile(folder_ / ledgerName, ledger.str());
}

fs::path Cache::bitmapFile(const std::string& key) const {
    return folder_ / (key + bitmapExtension);
}

}  // namespace bake
