// .ico decoding: the directory, then each image as PNG (built into Qt) or as a bottom-up 24- or 32-bit
// bitmap with its 1-bit transparency mask. Palette images are left to Qt's plugin.
#include "platform/qt/IcoDecoder.h"

#include <cstdint>

namespace platform {
namespace {

// Turns the bytes of an icon file into images, all of them or none. DecodeIco checks the directory
// and each entry's range, then passes PNG data to Qt and the rest to DecodeBitmap, which handles
// uncompressed 24- and 32-bit pixels. Read16 and Read32 read little-endian and do no bounds check,
// so callers compare sizes first.
std::uint32_t Read16(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8;
}

std::uint32_t Read32(std::string_view b, std::size_t at) { return Read16(b, at) | Read16(b, at + 2) << 16; }

// Rows are padded to 4 bytes: 5 pixels at 24 bits are 120 bits, giving (151 / 32) * 4 = 16 bytes.
std::size_t RowBytes(std::uint32_t width, std::uint32_t bits) { return ((width * bits + 31) / 32) * 4; }

QImage DecodeBitmap(std::string_view image) {
  if (image.size() < 40 || Read32(image, 0) < 40) return {};
  const std::uint32_t header = Read32(image, 0);
  const std::uint32_t width = Read32(image, 4);
  const std::uint32_t height = Read32(image, 8) / 2;  // colour rows, then the mask's rows
  const std::uint32_t bits = Read16(image, 14);
  // The limits also reject a negative height, which reads as a huge unsigned number, and keep the
  // row arithmetic within 32 bits.
  if (width == 0 || height == 0 || width > 1024 || height > 1024 || Read32(image, 16) != 0) return {};
  if (bits != 24 && bits != 32) return {};

  const std::size_t pixels = header;
  const std::size_t mask = pixels + RowBytes(width, bits) * height;
  const bool hasMask = bits != 32;
  if (image.size() < mask + (hasMask ? RowBytes(width, 1) * height : 0)) return {};

  QImage out(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32);
  for (std::uint32_t y = 0; y < height; ++y) {
    const std::size_t row = pixels + RowBytes(width, bits) * (height - 1 - y);
    const std::size_t maskRow = mask + RowBytes(width, 1) * (height - 1 - y);
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(static_cast<int>(y)));
    for (std::uint32_t x = 0; x < width; ++x) {
      auto byte = [&](std::size_t at) { return static_cast<unsigned char>(image[at]); };
      const std::size_t at = row + x * (bits / 8);
      // Stored as blue, green, red, then alpha at 32 bits.
      QRgb rgb = qRgba(byte(at + 2), byte(at + 1), byte(at), bits == 32 ? byte(at + 3) : 255);
      // Mask bits run from the highest down: x = 10 is bit 5 of byte 1. A set bit makes the pixel
      // transparent.
      if (hasMask && ((byte(maskRow + x / 8) >> (7 - x % 8)) & 1) != 0) rgb = qRgba(0, 0, 0, 0);
      line[x] = rgb;
    }
  }
  return out;
}

}  // namespace

std::vector<QImage> DecodeIco(std::string_view bytes) {
  if (bytes.size() < 6 || Read16(bytes, 0) != 0 || Read16(bytes, 2) != 1) return {};
  const std::uint32_t count = Read16(bytes, 4);
  if (count == 0 || bytes.size() < 6 + 16 * static_cast<std::size_t>(count)) return {};
  std::vector<QImage> images;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t entry = 6 + 16 * static_cast<std::size_t>(i);
    const std::size_t size = Read32(bytes, entry + 8);
    const std::size_t offset = Read32(bytes, entry + 12);
    // Subtracting after the offset check avoids a sum that could wrap.
    if (offset > bytes.size() || size > bytes.size() - offset) return {};
    const std::string_view image = bytes.substr(offset, size);
    QImage decoded;
    if (image.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8)) {
      decoded = QImage::fromData(reinterpret_cast<const uchar*>(image.data()), static_cast<int>(image.size()), "PNG");
    } else {
      decoded = DecodeBitmap(image);
    }
    // One unreadable image drops the whole result, so the caller's fallback takes over the file in
    // full.
    if (decoded.isNull()) return {};
    images.push_back(std::move(decoded));
  }
  return images;
}

}  // namespace platform
