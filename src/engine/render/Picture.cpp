/*
 * Creates, decodes, encodes and edits pictures held as tightly packed rows of four-byte pixels.
 * Decode runs its cheap checks first, on file size, marks and header, and unpacks the pixels only
 * once these pass. At and Set both find their bytes through Offset, which does the bounds check.
 */
#include "engine/render/Picture.h"

#include <memory>

#include <stb_image.h>
#include <stb_image_write.h>

namespace kerbside {
namespace {

// 64 MiB, which also keeps the byte count within the int that the decoder takes.
constexpr size_t LargestFile = 64 << 20;
constexpr std::string_view PngStart = "\x89PNG", PngEnd = "IEND", JpegStart = "\xFF\xD8", JpegEnd = "\xFF\xD9";

/// The decoder knows more kinds than we want to expose, and pads a cut-off JPEG without a word.
bool IsWholePngOrJpeg(std::string_view bytes) {
    // The end mark may stand anywhere after the start, so a file with extra bytes behind it still
    // passes.
    if (bytes.starts_with(PngStart)) return bytes.rfind(PngEnd) != bytes.npos;
    return bytes.starts_with(JpegStart) && bytes.rfind(JpegEnd) != bytes.npos;
}

size_t Offset(const Picture& picture, int x, int y) {
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) throw std::out_of_range("no such pixel");
    return (static_cast<size_t>(y) * picture.width + x) * Picture::Channels;
}

}  // namespace

Picture Picture::Filled(int width, int height, Color color) {
    Picture picture{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * Channels)};
    // Without a first pixel, Set would throw.
    if (picture.pixels.empty()) return picture;
    picture.Set(0, 0, color);
    // Each byte copies the one four places back, so the first pixel repeats through the whole
    // buffer.
    for (size_t i = Channels; i < picture.pixels.size(); ++i) picture.pixels[i] = picture.pixels[i - Channels];
    return picture;
}

Result<Picture> Picture::Decode(std::string_view bytes) {
    if (bytes.size() > LargestFile) return Failure{"the picture is too large"};
    if (!IsWholePngOrJpeg(bytes)) return Failure{"not a whole PNG or JPEG picture"};

    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int width = 0, height = 0, stored = 0;
    if (!stbi_info_from_memory(data, size, &width, &height, &stored)) return Failure{"the picture is damaged"};
    // The side is tested first, so the product is at most 8192 * 8192 and fits an int. A picture
    // of 8192 by 2048 just passes; 8192 by 4096 fails.
    if (std::max(width, height) > LongestSide || width * height > MostPixels)
        return Failure{"the picture is too large"};

    // Asking for four channels makes the decoder expand grey or RGB files; `stored` receives the
    // file's own count.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(data, size, &width, &height, &stored, Channels), stbi_image_free);
    if (!decoded) return Failure{"the picture is damaged"};
    return Picture{width, height, {decoded.get(), decoded.get() + width * height * Channels}};
}

std::string Picture::EncodePng() const {
    std::string file;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    stbi_write_png_to_func(append, &file, width, height, Channels, pixels.data(), width * Channels);
    return file;
}

Color Picture::At(int x, int y) const {
    const uint8_t* pixel = &pixels[Offset(*this, x, y)];
    return Color::FromVector(Vec4(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.f);
}

void Picture::Set(int x, int y, Color color) {
    uint8_t* pixel = &pixels[Offset(*this, x, y)];
    for (int i = 0; i < Channels; ++i) pixel[i] = static_cast<uint8_t>(RoundToInt(Clamp01(color.ToVector()[i]) * 255));
}

void Picture::FlipRows() {
    const int row = width * Channels;
    // With an odd height the middle row stays put: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int y = 0; y < height / 2; ++y) {
        const auto upper = pixels.begin() + y * row;
        std::swap_ranges(upper, upper + row, pixels.end() - (y + 1) * row);
    }
}

}  // namespace kerbside
