/*
 * Writes and reads a compressed copy of a PNG's decoded pixels, kept in a file beside it. The file
 * is a fixed header followed by one LZ4 block of rows packed at four bytes a pixel. Writing
 * decodes the PNG, compresses the pixels and records lengths and checksums of both the PNG and the
 * block. Reading checks these from the cheapest to the dearest, then decompresses straight into
 * the memory of a new surface. Each failure while reading gives null, which lets the caller decode
 * the PNG instead.
 */
#include "engine/render/TextureTwin.h"

#include "engine/base/Log.h"
#include "engine/platform/AtomicFile.h"

#include <cairo.h>
#include <lz4.h>
#include <lz4hc.h>
#include <sys/mman.h>
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <vector>

namespace engine {

namespace {

// Compared over all eight bytes, the closing zero included. A change to the header or pixel layout
// needs a different value here, or files written earlier would be read wrongly.
constexpr char kMagic[8] = {'S', 'V', 'T', 'W', 'I', 'N', '2', '\0'};
// Also bounds the arithmetic when reading: 8192 by 8192 pixels at 4 bytes is 268435456, which fits
// an int.
constexpr uint32_t kMaxSide = 8192;

// Copied to and from the file as raw memory, in the machine's own byte order. Eight characters and
// six 32-bit numbers make 32 bytes with no padding, and the order of the fields is the file
// format.
struct Header {
    char magic[8];
    uint32_t width;
    uint32_t height;
    uint32_t pngLength;
    uint32_t pngCrc;
    uint32_t compressedLength;
    uint32_t compressedCrc;  // LZ4 blocks carry no check of their own
};

std::optional<std::vector<char>> readWhole(const std::string& path) {
    // Opened at the end, so tellg gives the size before anything is read.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        return std::nullopt;
    }
    const std::streamoff size = in.tellg();
    // Files over 1 GiB are refused, which also keeps the lengths within the 32-bit header fields
    // and zlib's length type. An empty file is not a failure and gives an empty vector.
    if (size < 0 || size > (std::streamoff{1} << 30)) {
        return std::nullopt;
    }
    std::vector<char> bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(bytes.data(), size)) {
        return std::nullopt;
    }
    return bytes;
}

uint32_t crcOf(const char* data, size_t length) {
    return static_cast<uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(data), static_cast<uInt>(length)));
}

uint32_t crcOf(const std::vector<char>& bytes) { return crcOf(bytes.data(), bytes.size()); }

// Pixel memory for a large surface in 2 MiB-aligned blocks the kernel may back with huge pages: a
// sheet of 32 MiB then takes a few dozen page faults instead of thousands.
constexpr size_t kHugePage = size_t{2} << 20;

// Cairo identifies user data by the address of this key; its contents do not matter.
cairo_user_data_key_t kPixelMemoryKey;

// The surface owns the pixel memory: it is attached as user data with free as its destructor, so
// destroying the surface releases both.
cairo_surface_t* surfaceOnLargePages(int width, int height) {
    const size_t length = static_cast<size_t>(width) * 4 * static_cast<size_t>(height);
    // Rounds up to whole blocks, since aligned_alloc wants a size that is a multiple of the
    // alignment: 1000 by 1000 pixels are 4000000 bytes and take two blocks, 4194304 bytes.
    const size_t rounded = (length + kHugePage - 1) / kHugePage * kHugePage;
    void* pixels = std::aligned_alloc(kHugePage, rounded);
    if (pixels == nullptr) {
        return nullptr;
    }
    ::madvise(pixels, rounded, MADV_HUGEPAGE);  // advice only: without it the memory still works
    // The stride is exactly width * 4, matching the packed rows of the file, so the reader can
    // decompress in one go without moving rows.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(surface, &kPixelMemoryKey, pixels, std::free) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        // On this path the destructor was not attached, so destroying the surface left the pixels
        // alone and they are freed by hand.
        std::free(pixels);
        return nullptr;
    }
    return surface;
}

}  // namespace

std::string textureTwinPath(const std::string& pngPath) { return pngPath + ".lz4"; }

bool writeTextureTwin(const std::string& pngPath, std::string& error) {
    const std::optional<std::vector<char>> png = readWhole(pngPath);
    if (!png) {
        error = "cannot read " + pngPath;
        return false;
    }
    cairo_surface_t* surface = cairo_image_surface_create_from_png(pngPath.c_str());
    // Cairo decodes a PNG without alpha to a different format, so such pictures get no twin.
    const bool argb = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS &&
                      cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32;
    if (!argb) {
        cairo_surface_destroy(surface);
        error = "not an RGBA PNG: " + pngPath;
        return false;
    }
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int rawLength = width * 4 * height;
    std::vector<char> raw(static_cast<size_t>(rawLength));
    const unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < height; ++y) {
        // Copies row by row so that any padding in Cairo's stride stays out of the file.
        std::memcpy(raw.data() + static_cast<size_t>(y) * width * 4, data + static_cast<size_t>(y) * stride,
                    static_cast<size_t>(width) * 4);
    }
    cairo_surface_destroy(surface);

    // Sized for the worst case, data that does not shrink at all, so compression does not fail for
    // want of room.
    std::vector<char> packed(static_cast<size_t>(LZ4_compressBound(rawLength)));
    const int packedLength =
        LZ4_compress_HC(raw.data(), packed.data(), rawLength, static_cast<int>(packed.size()), LZ4HC_CLEVEL_DEFAULT);
    if (packedLength <= 0) {
        error = "cannot compress " + pngPath;
        return false;
    }
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.width = static_cast<uint32_t>(width);
    header.height = static_cast<uint32_t>(height);
    header.pngLength = static_cast<uint32_t>(png->size());
    // Taken over the PNG file's bytes, not its pixels, so the reader can tell whether the PNG has
    // changed without decoding it.
    header.pngCrc = crcOf(*png);
    header.compressedLength = static_cast<uint32_t>(packedLength);
    header.compressedCrc = crcOf(packed.data(), static_cast<size_t>(packedLength));
    std::string file(reinterpret_cast<const char*>(&header), sizeof header);
    file.append(packed.data(), static_cast<size_t>(packedLength));
    if (!writeFileAtomically(textureTwinPath(pngPath),
                             std::span(reinterpret_cast<const uint8_t*>(file.data()), file.size()))) {
        error = "cannot write " + textureTwinPath(pngPath);
        return false;
    }
    // Readable by all, like the PNG beside it (the atomic write makes its file private).
    std::error_code ignored;
    // A failure to change the permissions is ignored: the twin is already in place and the write
    // still counts as done.
    std::filesystem::permissions(textureTwinPath(pngPath),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                     std::filesystem::perms::group_read | std::filesystem::perms::others_read,
                                 ignored);
    return true;
}

cairo_surface_t* readTextureTwin(const std::string& pngPath) {
    const std::optional<std::vector<char>> twin = readWhole(textureTwinPath(pngPath));
    if (!twin) {
        return nullptr;  // no twin: the usual case for small pictures
    }
    // Logs the reason and gives null, so each check below can return its result directly. A
    // missing twin bypasses this and stays silent.
    const auto refuse = [&pngPath](const char* why) -> cairo_surface_t* {
        log("Texture2D: the fast copy of %s is not used (%s)", pngPath.c_str(), why);
        return nullptr;
    };
    Header header{};
    // Must come before the copy of the header, and keeps the subtraction of its size below from
    // wrapping around.
    if (twin->size() < sizeof header) {
        return refuse("too short");
    }
    std::memcpy(&header, twin->data(), sizeof header);
    // The block must fill the rest of the file exactly: a twin of 1032 bytes has to state a
    // compressed length of 1000. Sizes are checked here because they decide the allocation further
    // down.
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.width == 0 || header.height == 0 ||
        header.width > kMaxSide || header.height > kMaxSide ||
        header.compressedLength != twin->size() - sizeof header) {
        return refuse("not a fast copy");
    }
    if (crcOf(twin->data() + sizeof header, header.compressedLength) != header.compressedCrc) {
        return refuse("damaged");
    }
    // The PNG is read in full on every load, but only for its checksum, which is far cheaper than
    // decoding it. Its length is compared first, so a PNG of another size is refused without
    // computing the checksum.
    const std::optional<std::vector<char>> png = readWhole(pngPath);
    if (!png || png->size() != header.pngLength || crcOf(*png) != header.pngCrc) {
        return refuse("made from another picture");
    }
    const int width = static_cast<int>(header.width);
    const int height = static_cast<int>(header.height);
    cairo_surface_t* surface = surfaceOnLargePages(width, height);
    if (surface == nullptr) {
        return refuse("no surface");
    }
    const int rawLength = width * 4 * height;
    // The decoder is given the exact room in the surface and does not write past it. It returns
    // the bytes produced or a negative number on bad data, so anything but the full length means
    // the picture is incomplete.
    const int decoded = LZ4_decompress_safe(twin->data() + sizeof header,
                                            reinterpret_cast<char*>(cairo_image_surface_get_data(surface)),
                                            static_cast<int>(header.compressedLength), rawLength);
    if (decoded != rawLength) {
        cairo_surface_destroy(surface);
        return refuse("damaged");
    }
    // The decoder filled the memory directly, so Cairo is told to drop whatever it assumed about
    // the pixels.
    cairo_surface_mark_dirty(surface);
    return surface;
}

}  // namespace engine
