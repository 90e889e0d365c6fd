/*
 * Walks an Ogg file held in memory from page to page, overwriting the serial in each header and
 * then recomputing that page's checksum, which covers the serial. The bytes change in place and
 * the length stays the same.
 */
#include "bake-sound/ogg-serial.hpp"

#include <string_view>

namespace bake_sound {
namespace {

// Offsets in a page's header, from RFC 3533.
constexpr std::size_t kSerial = 14;
constexpr std::size_t kChecksum = 22;
constexpr std::size_t kSegmentCount = 26;
constexpr std::size_t kSegmentSizes = 27;

std::uint32_t checksum(std::string_view page) {
    std::uint32_t crc = 0;
    for (char byte : page) {
        crc ^= std::uint32_t{static_cast<unsigned char>(byte)} << 24;
        for (int bit = 0; bit < 8; ++bit) crc = (crc << 1) ^ (crc >> 31 ? 0x04c11db7U : 0U);
    }
    return crc;
}

void store(std::string& bytes, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) bytes.at(offset + i) = static_cast<char>(value >> (8 * i));
}

}  // namespace

void setOggSerial(std::string& bytes, std::uint32_t serial) {
    for (std::size_t page = 0; page < bytes.size();) {
        const std::size_t segments = static_cast<unsigned char>(bytes.at(page + kSegmentCount));
        // The segment sizes add up to the body: two segments of 255 and 10 bytes make a page of 27
        // + 2 + 265 = 294.
        std::size_t size = kSegmentSizes + segments;
        for (std::size_t i = 0; i < segments; ++i) {
            size += static_cast<unsigned char>(bytes.at(page + kSegmentSizes + i));
        }
        store(bytes, page + kSerial, serial);
        // The sum is defined over a page whose checksum field is zero, so the old value must go
        // first.
        store(bytes, page + kChecksum, 0);
        store(bytes, page + kChecksum, checksum(std::string_view(bytes).substr(page, size)));
        page += size;
    }
}

}  // namespace bake_sound
