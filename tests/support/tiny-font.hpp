#pragma once

#include "support/temp-folder.hpp"

namespace support {

/// A bitmap font of size 10 with lines 20 high. "A" and "V" are 10 wide and kern by -3, a blank is 5 wide,
/// "i" 1 and "é" 7.
inline std::filesystem::path writeTinyFont(const TempFolder& folder) {
    folder.writePicture("tiny page.png", 40, 20);
    return folder.write("tiny.fnt",
                        "info face=\"Tiny\" size=10\r\n"
                        "common lineHeight=20 base=15 pages=1\r\n"
                        "page id=0 file=\"tiny page.png\"\r\n"
                        "char id=32 xadvance=5 page=0\r\n"
                        "char id=65 x=0 y=0 width=8 height=10 xoffset=1 yoffset=5 xadvance=10 page=0\r\n"
                        "char id=86 x=10 y=10 width=10 height=10 xoffset=0 yoffset=5 xadvance=10 page=0\r\n"
                        "char id=105 x=20 y=0 width=1 height=10 xoffset=0 yoffset=5 xadvance=1 page=0\r\n"
                        "char id=233 x=30 y=0 width=7 height=10 xoffset=0 yoffset=5 xadvance=7 page=0\r\n"
                        "kerning first=65 second=86 amount=-3\r\n");
}

}  // namespace support
