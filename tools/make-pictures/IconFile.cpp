// Icon file layout: the directory header, one directory entry per image, then each image as
// a bitmap header, the palette, the colour rows and the mask rows. Bitmap rows run bottom-up
// and each row is padded to four bytes; the bitmap height counts colour and mask rows together.
#include "IconFile.h"

#include "Palette.h"

#include <stdexcept>
#include <string>

namespace pictures {
namespace {

constexpr std::uint32_t DirectoryHeaderSize = 6;
constexpr std::uint32_t DirectoryEntrySize = 16;
constexpr std::uint32_t BitmapHeaderSize = 40;
constexpr std::uint16_t BitsPerPixel = 4;
constexpr std::size_t MaxSide = 256;

class Writer {
 public:
  void U8(std::uint32_t v) { bytes_.push_back(static_cast<std::uint8_t>(v)); }
  void U16(std::uint32_t v) { U8(v & 0xFF), U8(v >> 8); }
  void U32(std::uint32_t v) { U16(v & 0xFFFF), U16(v >> 16); }
  std::vector<std::uint8_t>& Bytes() { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

std::uint32_t RowStride(std::size_t bitsPerRow) {
  return static_cast<std::uint32_t>((bitsPerRow + 31) / 32 * 4);
}

void Check(const Art& art) {
  if (art.empty() || art.size() > MaxSide)
    throw std::invalid_argument("picture height must be 1 to 256 rows");
  const std::size_t width = art.front().size();
  if (width == 0 || width > MaxSide) throw std::invalid_argument("picture width must be 1 to 256 pixels");
  for (std::size_t y = 0; y < art.size(); ++y) {
    if (art[y].size() != width)
      throw std::invalid_argument("row " + std::to_string(y) + " has another width");
    for (char letter : art[y]) {
      if (letter != TransparentLetter && !PaletteIndexOf(letter)) {
        throw std::invalid_argument(std::string("row ") + std::to_string(y) + " holds unknown colour '" +
                                    letter + "'");
      }
    }
  }
}

// Colour rows, two pixels a byte, leftmost pixel in the high half; transparent pixels are 0.
void WriteColourRows(Writer& out, const Art& art) {
  const std::uint32_t stride = RowStride(art.front().size() * BitsPerPixel);
  for (auto row = art.rbegin(); row != art.rend(); ++row) {
    std::vector<std::uint8_t> bytes(stride, 0);
    for (std::size_t x = 0; x < row->size(); ++x) {
      const int index = PaletteIndexOf((*row)[x]).value_or(0);
      bytes[x / 2] = static_cast<std::uint8_t>(bytes[x / 2] | (x % 2 == 0 ? index << 4 : index));
    }
    for (std::uint8_t b : bytes) out.U8(b);
  }
}

// Mask rows, one bit a pixel, leftmost pixel in the highest bit; a set bit lets the
// background through.
void WriteMaskRows(Writer& out, const Art& art) {
  const std::uint32_t stride = RowStride(art.front().size());
  for (auto row = art.rbegin(); row != art.rend(); ++row) {
    std::vector<std::uint8_t> bytes(stride, 0);
    for (std::size_t x = 0; x < row->size(); ++x) {
      if ((*row)[x] == TransparentLetter)
        bytes[x / 8] = static_cast<std::uint8_t>(bytes[x / 8] | (0x80 >> (x % 8)));
    }
    for (std::uint8_t b : bytes) out.U8(b);
  }
}

// The bitmap header, the palette and the rows of one image.
std::vector<std::uint8_t> EncodeImage(const Art& art) {
  const auto width = static_cast<std::uint32_t>(art.front().size());
  const auto height = static_cast<std::uint32_t>(art.size());
  const std::uint32_t pixelBytes = (RowStride(width * BitsPerPixel) + RowStride(width)) * height;
  Writer out;
  out.U32(BitmapHeaderSize), out.U32(width), out.U32(height * 2);
  out.U16(1), out.U16(BitsPerPixel), out.U32(0), out.U32(pixelBytes);
  out.U32(0), out.U32(0), out.U32(0), out.U32(0);
  for (int i = 0; i < PaletteSize; ++i) {
    const Colour& c = PaletteColour(i);
    out.U8(c.blue), out.U8(c.green), out.U8(c.red), out.U8(0);
  }
  WriteColourRows(out, art);
  WriteMaskRows(out, art);
  return std::move(out.Bytes());
}

}  // namespace

std::vector<std::uint8_t> EncodeIcon(const std::vector<Art>& images) {
  if (images.empty()) throw std::invalid_argument("an icon needs a picture");
  std::vector<std::vector<std::uint8_t>> encoded;
  for (const Art& art : images) {
    Check(art);
    encoded.push_back(EncodeImage(art));
  }
  Writer out;
  const auto count = static_cast<std::uint32_t>(images.size());
  out.U16(0), out.U16(1), out.U16(count);  // icon directory
  std::uint32_t offset = DirectoryHeaderSize + DirectoryEntrySize * count;
  for (std::size_t i = 0; i < images.size(); ++i) {
    const auto width = static_cast<std::uint32_t>(images[i].front().size());
    const auto height = static_cast<std::uint32_t>(images[i].size());
    const auto size = static_cast<std::uint32_t>(encoded[i].size());
    out.U8(width % 256), out.U8(height % 256), out.U8(PaletteSize), out.U8(0);
    out.U16(1), out.U16(BitsPerPixel), out.U32(size), out.U32(offset);
    offset += size;
  }
  for (const auto& image : encoded) out.Bytes().insert(out.Bytes().end(), image.begin(), image.end());
  return std::move(out.Bytes());
}

}  // namespace pictures
