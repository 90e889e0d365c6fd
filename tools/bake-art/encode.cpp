/*
 * Encodes a bitmap in memory as PNG, WebP or JPEG. `encode` picks the encoder by the name of the
 * format, and each encoder first has `straightRgba` undo the premultiplied alpha, since the
 * libraries are given plain RGBA bytes. PNG and WebP failures are thrown as `std::runtime_error`.
 */
#include "bake-art/encode.hpp"

// The JPEG header relies on this one coming first.
#include <cstdio>

#include <jpeglib.h>
#include <png.h>
#include <webp/encode.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace bake {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Divides each colour by its alpha, rounding to nearest: channel 64 at alpha 128 gives (64 * 255 +
// 64) / 128 = 128. Alpha 0 gives black, which avoids a division by zero, and the cap at 255 stops
// a channel above its alpha from wrapping around.
Bytes straightRgba(const Bitmap& bitmap) {
    Bytes rgba(bitmap.pixels.size() * 4);
    std::uint8_t* out = rgba.data();
    for (const Pixel pixel : bitmap.pixels) {
        const Pixel alpha = pixel >> 24;
        for (const int shift : {16, 8, 0}) {
            const Pixel channel = (pixel >> shift) & 0xff;
            *out++ =
                static_cast<std::uint8_t>(alpha ? std::min(255u, (channel * 255 + alpha / 2) / alpha) : 0);
        }
        *out++ = static_cast<std::uint8_t>(alpha);
    }
    return rgba;
}

std::string encodePng(const Bitmap& bitmap) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.width);
    image.height = static_cast<png_uint_32>(bitmap.height);
    image.format = PNG_FORMAT_RGBA;
    // An upper bound for the file. The call below replaces it with the true size, to which the
    // string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(size, '\0');
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, straightRgba(bitmap).data(), 0, nullptr)) {
        throw std::runtime_error(std::string("cannot encode a PNG: ") + image.message);
    }
    file.resize(size);
    return file;
}

// Lossless, because lossy WebP halves the resolution of colour and smears it across outlines and frames.
std::string encodeWebp(const Bitmap& bitmap) {
    constexpr int effort = 1;  // of 9; higher levels take several times as long to save a few percent
    WebPConfig config;
    WebPPicture picture;
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    bool ok =
        WebPPictureInit(&picture) && WebPConfigInit(&config) && WebPConfigLosslessPreset(&config, effort);
    // Makes the import fill the ARGB buffer, which lossless encoding works from, instead of YUV
    // planes.
    picture.use_argb = 1;
    picture.width = bitmap.width;
    picture.height = bitmap.height;
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    ok = ok && WebPPictureImportRGBA(&picture, straightRgba(bitmap).data(), bitmap.width * 4) &&
         WebPEncode(&config, &picture);
    std::string file(writer.mem, writer.mem + writer.size);
    // Both are released before the check of `ok`, so that the throw leaks neither.
    WebPPictureFree(&picture);
    WebPMemoryWriterClear(&writer);
    if (!ok) throw std::runtime_error("cannot encode a WebP");
    return file;
}

std::string encodeJpeg(const Bitmap& bitmap) {
    constexpr int quality = 93;
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &bytes, &size);
    jpeg.image_width = static_cast<JDIMENSION>(bitmap.width);
    jpeg.image_height = static_cast<JDIMENSION>(bitmap.height);
    jpeg.input_components = 4;
    // The fourth byte of each pixel is skipped, so transparency is lost: clear pixels come out
    // black.
    jpeg.in_color_space = JCS_EXT_RGBX;
    // Needs the input colour space set above, and resets the coding options, so the settings below
    // must come after it.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, quality, TRUE);
    jpeg.optimize_coding = TRUE;
    // Colour at full resolution keeps painted outlines crisp.
    jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;

    Bytes rgba = straightRgba(bitmap);
    jpeg_start_compress(&jpeg, TRUE);
    while (jpeg.next_scanline < jpeg.image_height) {
        JSAMPROW row = &rgba[std::size_t{jpeg.next_scanline} * jpeg.image_width * 4];
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // `size` is final only after `jpeg_finish_compress`. The library allocated the buffer with
    // `malloc`, so it is copied and then freed here.
    std::string file(bytes, bytes + size);
    std::free(bytes);
    return file;
}

}  // namespace

std::string encode(const Bitmap& bitmap, const std::string& format) {
    if (format == "webp") return encodeWebp(bitmap);
    return format == "jpg" ? encodeJpeg(bitmap) : encodePng(bitmap);
}

}  // namespace bake
