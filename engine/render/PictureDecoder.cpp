#include "engine/render/PictureDecoder.h"

#include <cairo.h>
// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>

namespace engine::picture_decoder {

namespace {

constexpr uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool withinCaps(int64_t width, int64_t height, int maxSide, int64_t maxPixels, std::string& problem) {
    if (width <= 0 || height <= 0) {
        problem = "no pixels";
        return false;
    }
    if (width > maxSide || height > maxSide || width * height > maxPixels) {
        problem = "too large (" + std::to_string(width) + "x" + std::to_string(height) + ")";
        return false;
    }
    return true;
}

uint32_t bigEndian32(std::span<const uint8_t> bytes, size_t at) {
    return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) |
           uint32_t{bytes[at + 3]};
}

struct PngReader {
    std::span<const uint8_t> bytes;
    size_t offset = 0;
};

cairo_status_t readPng(void* closure, unsigned char* data, unsigned int length) {
    auto* reader = static_cast<PngReader*>(closure);
    if (reader->bytes.size() - reader->offset < length) {
        return CAIRO_STATUS_READ_ERROR;
    }
    std::memcpy(data, reader->bytes.data() + reader->offset, length);
    reader->offset += length;
    return CAIRO_STATUS_SUCCESS;
}

// Pictures without alpha load as RGB24; one format keeps the drawing paths simple.
cairo_surface_t* asArgb(cairo_surface_t* surface) {
    if (cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32) {
        return surface;
    }
    cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(surface),
                                                       cairo_image_surface_get_height(surface));
    cairo_t* cr = cairo_create(argb);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return argb;
}

cairo_surface_t* decodePng(std::span<const uint8_t> bytes, int maxSide, int64_t maxPixels, std::string& problem) {
    // The header chunk comes first: its size is checked before any pixel is decoded.
    if (bytes.size() < 24 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
        problem = "damaged PNG";
        return nullptr;
    }
    if (!withinCaps(bigEndian32(bytes, 16), bigEndian32(bytes, 20), maxSide, maxPixels, problem)) {
        return nullptr;
    }
    PngReader reader{bytes};
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(readPng, &reader);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        problem = "damaged PNG";
        return nullptr;
    }
    return asArgb(surface);
}

// libjpeg reports errors through a callback that must not return: it jumps back to the decoder.
struct JpegErrors {
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
};

[[noreturn]] void failJpeg(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Warnings (level -1) are corrupt or missing data, which libjpeg would otherwise fill with grey.
void warnJpeg(j_common_ptr info, int level) {
    if (level < 0) {
        failJpeg(info);
    }
}

// Everything the jump back may leave half done lives here, outside the decoder's locals.
struct JpegDecode {
    jpeg_decompress_struct info{};
    JpegErrors errors;
    cairo_surface_t* surface = nullptr;
    bool decoded = false;
    std::vector<uint8_t> row;
};

bool decodeJpegInto(JpegDecode& decode, int maxSide, int64_t maxPixels, std::string& problem) {
    jpeg_decompress_struct& info = decode.info;
    jpeg_read_header(&info, TRUE);
    if (!withinCaps(info.image_width, info.image_height, maxSide, maxPixels, problem)) {
        return false;
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const int width = static_cast<int>(info.output_width);
    decode.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, static_cast<int>(info.output_height));
    if (cairo_surface_status(decode.surface) != CAIRO_STATUS_SUCCESS) {
        problem = "out of memory";
        return false;
    }
    unsigned char* pixels = cairo_image_surface_get_data(decode.surface);
    const int stride = cairo_image_surface_get_stride(decode.surface);
    decode.row.resize(static_cast<size_t>(width) * 3);
    while (info.output_scanline < info.output_height) {
        const JDIMENSION line = info.output_scanline;
        JSAMPROW rows[] = {decode.row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        auto* out = reinterpret_cast<uint32_t*>(pixels + static_cast<ptrdiff_t>(line) * stride);
        for (int x = 0; x < width; ++x) {
            const uint8_t* rgb = decode.row.data() + static_cast<size_t>(x) * 3;
            out[x] = 0xFF000000u | (uint32_t{rgb[0]} << 16) | (uint32_t{rgb[1]} << 8) | uint32_t{rgb[2]};
        }
    }
    jpeg_finish_decompress(&info);
    cairo_surface_mark_dirty(decode.surface);
    return true;
}

cairo_surface_t* decodeJpeg(std::span<const uint8_t> bytes, int maxSide, int64_t maxPixels, std::string& problem) {
    JpegDecode decode;
    decode.info.err = jpeg_std_error(&decode.errors.manager);
    decode.errors.manager.error_exit = failJpeg;
    decode.errors.manager.emit_message = warnJpeg;
    jpeg_create_decompress(&decode.info);
    if (setjmp(decode.errors.jump) == 0) {
        jpeg_mem_src(&decode.info, bytes.data(), static_cast<unsigned long>(bytes.size()));
        decode.decoded = decodeJpegInto(decode, maxSide, maxPixels, problem);
    } else {
        problem = std::string("damaged JPEG: ") + decode.errors.message;
    }
    jpeg_destroy_decompress(&decode.info);
    if (!decode.decoded && decode.surface != nullptr) {
        cairo_surface_destroy(decode.surface);
        decode.surface = nullptr;
    }
    return decode.surface;
}

}  // namespace

Kind kindOf(std::span<const uint8_t> bytes) {
    if (bytes.size() >= sizeof kPngSignature &&
        std::equal(std::begin(kPngSignature), std::end(kPngSignature), bytes.begin())) {
        return Kind::Png;
    }
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
        return Kind::Jpeg;
    }
    return Kind::Unknown;
}

cairo_surface_t* decode(std::span<const uint8_t> bytes, int maxSide, int64_t maxPixels, std::string& problem) {
    switch (kindOf(bytes)) {
        case Kind::Png:
            return decodePng(bytes, maxSide, maxPixels, problem);
        case Kind::Jpeg:
            return decodeJpeg(bytes, maxSide, maxPixels, problem);
        case Kind::Unknown:
            break;
    }
    problem = "neither PNG nor JPEG";
    return nullptr;
}

}  // namespace engine::picture_decoder
