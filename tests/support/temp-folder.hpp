#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "drive/temporary-folder.hpp"

namespace support {

/// A fresh folder that goes, with all it holds, when the test ends.
class TempFolder : public drive::TemporaryFolder {
public:
    /// Returns the file's whole path.
    std::filesystem::path write(const std::string& name, std::string_view bytes) const {
        const auto file = path() / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    /// Just enough of a PNG file to give a texture its size.
    std::filesystem::path writePicture(const std::string& name, int width, int height) const {
        std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
        for (const int edge : {width, height}) {
            bytes += {'\0', '\0', static_cast<char>(edge >> 8), static_cast<char>(edge)};
        }
        return write(name, bytes);
    }
};

}  // namespace support
