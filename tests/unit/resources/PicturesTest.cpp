// The committed icon files are exactly what make-pictures writes, the resource script names
// only those files, and the pictures keep the shape the program relies on.
#include "Palette.h"
#include "Pictures.h"
#include "ScaleArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using pictures::ProgramPictures;
using pictures::Transposed;

const fs::path ResourceDir = TARMELON_RES_DIR;

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

const std::vector<pictures::Art>& ImagesOf(std::string_view fileName) {
  for (const auto& picture : ProgramPictures()) {
    if (picture.fileName == fileName) return picture.images;
  }
  throw std::out_of_range(std::string(fileName));
}

TEST(Pictures, CommittedIconFilesEqualTheGeneratedOnes) {
  const fs::path folder = fs::temp_directory_path() / ("tarmelon-pictures-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  pictures::WritePictures(folder);
  for (const auto& picture : ProgramPictures()) {
    const std::string generated = ReadFile(folder / picture.fileName);
    ASSERT_FALSE(generated.empty()) << picture.fileName;
    EXPECT_TRUE(generated == ReadFile(ResourceDir / picture.fileName))
        << picture.fileName << " differs from the generator's output: build the update-pictures target";
  }
  fs::remove_all(folder);
}

TEST(Pictures, ResourceScriptNamesEachGeneratedFileOnce) {
  const std::string script = ReadFile(ResourceDir / "Tarmelon.rc");
  const std::regex iconLine(R"re(^(\w+)\s+ICON\s+"([^"]+)")re", std::regex::multiline);
  std::set<std::string> named;
  for (auto m = std::sregex_iterator(script.begin(), script.end(), iconLine); m != std::sregex_iterator();
       ++m) {
    EXPECT_TRUE(named.insert((*m)[2]).second) << (*m)[2] << " named twice";
  }
  std::set<std::string> generated;
  for (const auto& picture : ProgramPictures()) generated.insert(std::string(picture.fileName));
  EXPECT_EQ(named, generated);
}

// At every size a 4 x 4 grid of dots, a quarter of the side apart, each with a centre of one
// colour and a rim of the other; a dot's centre has the same colour at every size.
TEST(Pictures, MainIconIsAnOpaqueSilverSquareOfNavyAndTealDotsAtSixteenThirtyTwoAndFortyEight) {
  const std::vector<pictures::Art>& images = ImagesOf("Tarmelon.ico");
  ASSERT_EQ(images.size(), 3u);
  const std::size_t sides[] = {16, 32, 48};
  for (std::size_t i = 0; i < images.size(); ++i) {
    const pictures::Art& art = images[i];
    const std::size_t side = sides[i], pitch = side / 4, middle = (pitch - 1) / 2;
    ASSERT_EQ(art.size(), side);
    for (std::string_view row : art) {
      ASSERT_EQ(row.size(), side);
      EXPECT_EQ(row.find_first_not_of("snt"), std::string_view::npos) << row;
    }
    for (std::size_t dotRow = 0; dotRow < 4; ++dotRow) {
      for (std::size_t dotColumn = 0; dotColumn < 4; ++dotColumn) {
        const std::size_t top = 1 + pitch * dotRow, left = 1 + pitch * dotColumn;
        const char centre = art[top + middle][left + middle], rim = art[top + middle][left];
        const char centreAt32 = images[1][1 + 8 * dotRow + 3][1 + 8 * dotColumn + 3];
        EXPECT_EQ(centre, centreAt32) << side << ": dot " << dotRow << "," << dotColumn;
        EXPECT_NE(centre, rim) << side << ": dot " << dotRow << "," << dotColumn;
        EXPECT_NE(centre, 's');
        EXPECT_NE(rim, 's');
        EXPECT_EQ(art[top][left + middle], rim);
        EXPECT_EQ(art[top][left], 's') << side << ": dots are round";
      }
    }
  }
}

// The first image of the icon file of that size, as the file holds its bytes.
std::string ImageBytes(const std::string& file, int side) {
  const auto u8 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(file.at(at)));
  };
  const auto u32 = [&](std::size_t at) {
    return u8(at) | u8(at + 1) << 8 | u8(at + 2) << 16 | u8(at + 3) << 24;
  };
  const std::uint32_t count = u8(4) | u8(5) << 8;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t entry = 6 + 16 * i;
    if (static_cast<int>(u8(entry)) == side) return file.substr(u32(entry + 12), u32(entry + 8));
  }
  return {};
}

std::uint32_t Fnv1a(const std::string& bytes) {
  std::uint32_t hash = 0x811C9DC5u;
  for (unsigned char b : bytes) hash = (hash ^ b) * 0x01000193u;
  return hash;
}

// The 16-pixel node pictures as they were first committed, byte for byte: the larger sizes
// came to the files later and the small ones must not change.
TEST(Pictures, SixteenPixelNodePicturesKeepTheirBytes) {
  const std::uint32_t firstCommitted[] = {0x24DB5ADE, 0x5D2EDD32, 0xB84D05A2,
                                          0x364B592B, 0xD170E49D, 0x3E97778A};
  for (int index = 0; index < 6; ++index) {
    const std::string name = "NodePicture" + std::to_string(index) + ".ico";
    const std::string image = ImageBytes(ReadFile(ResourceDir / name), 16);
    EXPECT_EQ(image.size(), 296u) << name;
    EXPECT_EQ(Fnv1a(image), firstCommitted[index]) << name;
  }
}

// Runs of equal lines folded into one: what stays of a picture whatever lines it repeats.
pictures::Art FoldedRows(const pictures::Art& art) {
  pictures::Art folded;
  for (const std::string& row : art)
    if (folded.empty() || folded.back() != row) folded.push_back(row);
  return folded;
}

pictures::Art Folded(const pictures::Art& art) { return FoldedRows(Transposed(FoldedRows(Transposed(art)))); }

struct OpaqueBox {
  int left, top, right, bottom;  // edges, right and bottom past the last opaque pixel
};

OpaqueBox OpaqueBoxOf(const pictures::Art& art) {
  OpaqueBox box{static_cast<int>(art.size()), static_cast<int>(art.size()), 0, 0};
  for (int y = 0; y < static_cast<int>(art.size()); ++y)
    for (int x = 0; x < static_cast<int>(art[y].size()); ++x)
      if (art[y][x] != pictures::TransparentLetter)
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
               std::max(box.bottom, y + 1)};
  return box;
}

// Each node picture comes at the sizes of the picture lists at 100, 125, 150 and 200 %: as
// drawn at 16, and at the others made of its own pixels only (only whole rows and columns
// repeated), with its opaque part where scaling puts it to within a pixel.
TEST(Pictures, NodePicturesComeAtEveryListSizeGrownFromTheirSixteenPixelArt) {
  const int sides[] = {16, 20, 24, 32};
  for (int index = 0; index < 6; ++index) {
    const std::string name = "NodePicture" + std::to_string(index) + ".ico";
    const std::vector<pictures::Art>& images = ImagesOf(name);
    ASSERT_EQ(images.size(), 4u) << name;
    const pictures::Art& drawn = images.front();
    const OpaqueBox small = OpaqueBoxOf(drawn);
    for (std::size_t i = 0; i < images.size(); ++i) {
      const pictures::Art& art = images[i];
      const int side = sides[i];
      ASSERT_EQ(art.size(), static_cast<std::size_t>(side)) << name;
      std::size_t transparent = 0;
      for (const std::string& row : art) {
        ASSERT_EQ(row.size(), static_cast<std::size_t>(side)) << name;
        for (char letter : row) transparent += letter == pictures::TransparentLetter;
      }
      EXPECT_GT(transparent, 0u) << name << " at " << side;
      EXPECT_LT(transparent, static_cast<std::size_t>(side * side)) << name << " at " << side;
      EXPECT_EQ(Folded(art), Folded(drawn)) << name << " at " << side;
      const OpaqueBox box = OpaqueBoxOf(art);
      const auto scaled = [&](int edge) { return edge * side / 16.0; };
      EXPECT_NEAR(box.left, scaled(small.left), 1.0) << name << " at " << side;
      EXPECT_NEAR(box.top, scaled(small.top), 1.0) << name << " at " << side;
      EXPECT_NEAR(box.right, scaled(small.right), 1.0) << name << " at " << side;
      EXPECT_NEAR(box.bottom, scaled(small.bottom), 1.0) << name << " at " << side;
    }
  }
}

}  // namespace
