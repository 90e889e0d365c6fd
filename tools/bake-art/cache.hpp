#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "bake-art/bitmap.hpp"
#include "bake-art/files.hpp"

namespace bake {

/// What earlier bakes made. A key is the digest of everything that went into a result. Thread-safe.
class Cache {
public:
    explicit Cache(fs::path folder);

    /// Whether all the files exist and were made from `key`. Either way, this bake wants them.
    bool isCurrent(const std::vector<fs::path>& files, const std::string& key);
    void write(const fs::path& file, std::string_view bytes, const std::string& key);

    /// Asking keeps the bitmap for the next bake too.
    bool hasBitmap(const std::string& key);
    Bitmap loadBitmap(const std::string& key) const;
    void storeBitmap(const std::string& key, const Bitmap& bitmap) const;

    /// Deletes the bitmaps, and the baked files in `outDir`, that nothing asked about: they are left-overs.
    void sweep(const fs::path& outDir);
    void save() const;

    int filesWritten() const { return filesWritten_; }

private:
    fs::path bitmapFile(const std::string& key) const;

    fs::path folder_;
    std::mutex mutex_;
    std::map<fs::path, std::string> keys_;
    std::set<fs::path> wanted_;
    int filesWritten_ = 0;
};

}  // namespace bake
