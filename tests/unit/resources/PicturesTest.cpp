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

const pictures::Art& ArtOf(std::string_view fileName) {
  for (const auto& picture : ProgramPictures()) {
    if (picture.fileName == fileName) return picture.art;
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

TEST(Pictures, MainIconIsAnOpaqueSilverSquareOfNavyAndTealDots) {
  const pictures::Art& art = ArtOf("Tarmelon.ico");
  ASSERT_EQ(art.size(), 32u);
  for (std::string_view row : art) {
    ASSERT_EQ(row.size(), 32u);
    EXPECT_EQ(row.find_first_not_of("snt"), std::string_view::npos) << row;
  }
  // A 4 x 4 grid of dots, 8 pixels apart: each has a centre of one colour and a rim of the other.
  for (std::size_t dotRow = 0; dotRow < 4; ++dotRow) {
    for (std::size_t dotColumn = 0; dotColumn < 4; ++dotColumn) {
      const std::size_t top = 1 + 8 * dotRow, left = 1 + 8 * dotColumn;
      const char centre = art[top + 3][left + 3], rim = art[top + 3][left];
      EXPECT_NE(centre, rim) << "dot " << dotRow << "," << dotColumn;
      EXPECT_NE(centre, 's');
      EXPECT_NE(rim, 's');
      EXPECT_EQ(art[top][left + 3], rim);
      EXPECT_EQ(art[top][left], 's') << "dots are round";
    }
  }
}

TEST(Pictures, NodePicturesAreSixteenSquareWithTransparentAndOpaquePixels) {
  for (int index = 0; index < 6; ++index) {
    const std::string name = "NodePicture" + std::to_string(index) + ".ico";
    const pictures::Art& art = ArtOf(name);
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
