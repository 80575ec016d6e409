// The committed icon files are exactly what make-pictures writes, the resource script names
// only those files, and the pictures keep the shape the program relies on.
#include "Palette.h"
#include "Pictures.h"

#include <gtest/gtest.h>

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
  for (auto m = std::sregex_iterator(script.begin(), script.end(), iconLine); m != std::sregex_iterator(); ++m) {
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

TEST(Pictures, NodePicturesAreSixteenSquareWithTransparentAndOpaquePixels) {
  for (int index = 0; index < 6; ++index) {
    const std::string name = "NodePicture" + std::to_string(index) + ".ico";
    ASSERT_EQ(ImagesOf(name).size(), 1u) << name;
    const pictures::Art& art = ImagesOf(name).front();
    ASSERT_EQ(art.size(), 16u) << name;
    std::size_t transparent = 0;
    for (std::string_view row : art) {
      ASSERT_EQ(row.size(), 16u) << name;
      for (char letter : row) transparent += letter == pictures::TransparentLetter;
    }
    EXPECT_GT(transparent, 0u) << name;
    EXPECT_LT(transparent, 16u * 16u) << name;
  }
}

}  // namespace
