// The program's resources as Windows reads them: the version record through the version API
// and the icons through the icon loader. The test program carries the same resources as
// Tarmelon.exe.
#include <windows.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Palette.h"
#include "Pictures.h"

namespace {

// The version record of this program's own file, read as any program's would be.
class VersionRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    ASSERT_TRUE(length > 0 && length < MAX_PATH);
    DWORD ignored = 0;
    record_.resize(GetFileVersionInfoSizeA(path, &ignored));
    ASSERT_FALSE(record_.empty());
    ASSERT_TRUE(GetFileVersionInfoA(path, 0, static_cast<DWORD>(record_.size()), record_.data()));
  }

  struct Value {
    const void* data = nullptr;
    UINT size = 0;
  };
  Value Query(const std::string& key) {
    void* data = nullptr;
    UINT size = 0;
    if (!VerQueryValueA(record_.data(), key.c_str(), &data, &size)) return {};
    return {data, size};
  }
  std::string Text(const std::string& name) {
    const Value value = Query("\\StringFileInfo\\040904E4\\" + name);
    return value.size ? static_cast<const char*>(value.data) : "(missing)";
  }

 private:
  std::vector<BYTE> record_;
};

TEST_F(VersionRecord, FixedPartHoldsFileAndProductVersions) {
  const Value value = Query("\\");
  ASSERT_EQ(value.size, sizeof(VS_FIXEDFILEINFO));
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value.data);
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(0, 1));
  EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(0, 0));
  EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(0, 1));
  EXPECT_EQ(fixed->dwProductVersionLS, MAKELONG(1, 0));
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

TEST_F(VersionRecord, LanguageIsUsEnglishWithCodePage1252) {
  const Value value = Query("\\VarFileInfo\\Translation");
  ASSERT_EQ(value.size, 2 * sizeof(WORD));
  EXPECT_EQ(static_cast<const WORD*>(value.data)[0], 0x0409);
  EXPECT_EQ(static_cast<const WORD*>(value.data)[1], 1252);
}

TEST_F(VersionRecord, TextsNameTheProductAndTheMaker) {
  struct Expected {
    const char* name;
    const char* value;
  };
  const Expected exact[] = {{"Comments", "Free"},
                            {"CompanyName", "Brantic srl"},
                            {"FileVersion", "1.0.0.0"},
                            {"ProductVersion", "1.0.0.1"},
                            {"ProductName", "Tarmelon"},
                            {"FileDescription", "Tarmelon"},
                            {"OriginalFilename", "Tarmelon.exe"}};
  for (const Expected& e : exact) EXPECT_EQ(Text(e.name), e.value) << e.name;
  for (const char* name : {"LegalCopyright", "LegalTrademarks"}) {
    EXPECT_NE(Text(name).find("Brantic srl"), std::string::npos) << name;
  }
}

// How many pixels of the icon's mask let the background through.
int TransparentPixels(HICON icon, int side) {
  ICONINFO info{};
  if (!GetIconInfo(icon, &info)) return -1;
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colours[2];
  } format{};
  format.header.biSize = sizeof(BITMAPINFOHEADER);
  format.header.biWidth = side;
  format.header.biHeight = side;
  format.header.biPlanes = 1;
  format.header.biBitCount = 1;
  const std::size_t stride = (static_cast<std::size_t>(side) + 31) / 32 * 4;  // rows padded to 32 bits
  std::vector<BYTE> bits(stride * static_cast<std::size_t>(side));
  HDC screen = GetDC(nullptr);
  const int rows = GetDIBits(screen, info.hbmMask, 0, static_cast<UINT>(side), bits.data(),
                             reinterpret_cast<BITMAPINFO*>(&format), DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  DeleteObject(info.hbmMask);
  if (info.hbmColor) DeleteObject(info.hbmColor);
  if (rows != side) return -1;
  int transparent = 0;
  for (int y = 0; y < side; ++y) {
    const BYTE* row = bits.data() + static_cast<std::size_t>(y) * stride;
    for (int x = 0; x < side; ++x) transparent += (row[x / 8] >> (7 - x % 8)) & 1;
  }
  return transparent;
}

struct IconCase {
  const char* name;
  int side;
  bool opaque;
};

class Icons : public ::testing::TestWithParam<IconCase> {};

TEST_P(Icons, LoadAtTheirSizeWithTheirMask) {
  const IconCase& c = GetParam();
  HICON icon =
      static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), c.name, IMAGE_ICON, c.side, c.side, 0));
  ASSERT_NE(icon, nullptr) << c.name;
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(icon, &info));
  BITMAP colour{};
  ASSERT_NE(info.hbmColor, nullptr);
  GetObjectA(info.hbmColor, sizeof colour, &colour);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  EXPECT_EQ(colour.bmWidth, c.side);
  EXPECT_EQ(colour.bmHeight, c.side);

  const int transparent = TransparentPixels(icon, c.side);
  DestroyIcon(icon);
  if (c.opaque) {
    EXPECT_EQ(transparent, 0);
  } else {
    EXPECT_GT(transparent, 0);
    EXPECT_LT(transparent, c.side * c.side);
  }
}

std::vector<IconCase> ProgramIcons() {
  std::vector<IconCase> cases{{"MAINICON", 16, true}, {"MAINICON", 32, true}, {"MAINICON", 48, true}};
  static const char* const nodePictures[] = {"NODEPICTURE0", "NODEPICTURE1", "NODEPICTURE2",
                                             "NODEPICTURE3", "NODEPICTURE4", "NODEPICTURE5"};
  for (const char* name : nodePictures)
    for (int side : {16, 20, 24, 32}) cases.push_back({name, side, false});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Program, Icons, ::testing::ValuesIn(ProgramIcons()));

// The colours of the icon drawn at its own size, as 0xRRGGBB, row by row from the top.
std::vector<std::uint32_t> DrawnPixels(HICON icon, int side) {
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  format.bmiHeader.biWidth = side;
  format.bmiHeader.biHeight = -side;  // top row first
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP canvas = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!canvas) return {};
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, canvas);
  DrawIconEx(dc, 0, 0, icon, side, side, 0, nullptr, DI_NORMAL);
  GdiFlush();
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  std::vector<std::uint32_t> colours(pixels, pixels + side * side);
  for (std::uint32_t& colour : colours) colour &= 0xFFFFFF;
  SelectObject(dc, previous);
  DeleteDC(dc);
  DeleteObject(canvas);
  return colours;
}

// The resource that holds a picture's icon file: MAINICON for the main icon, else the file's
// name without its extension, in capitals.
std::string ResourceNameOf(std::string_view fileName) {
  if (fileName == "Tarmelon.ico") return "MAINICON";
  std::string name(fileName.substr(0, fileName.find('.')));
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

// Asked for any size the file holds (16, 32 or 48 pixels for the main icon; 16, 20, 24 and
// 32 for the node pictures), the loader gives the picture's own art of that size, pixel for
// pixel, not another size stretched.
TEST(Pictures, HoldTheirOwnArtAtEachSize) {
  for (const pictures::NamedPicture& picture : pictures::ProgramPictures()) {
    const std::string resource = ResourceNameOf(picture.fileName);
    for (const pictures::Art& art : picture.images) {
      const int side = static_cast<int>(art.size());
      HICON icon = static_cast<HICON>(
          LoadImageA(GetModuleHandleA(nullptr), resource.c_str(), IMAGE_ICON, side, side, 0));
      ASSERT_NE(icon, nullptr) << resource << " at " << side;
      const std::vector<std::uint32_t> drawn = DrawnPixels(icon, side);
      DestroyIcon(icon);
      ASSERT_EQ(drawn.size(), art.size() * art.size()) << resource << " at " << side;
      int differing = 0;
      for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
          const pictures::Colour& c =
              pictures::PaletteColour(pictures::PaletteIndexOf(art[y][x]).value_or(0));
          const std::uint32_t expected = static_cast<std::uint32_t>(c.red) << 16 | c.green << 8 | c.blue;
          differing += drawn[static_cast<std::size_t>(y * side + x)] != expected;
        }
      }
      EXPECT_EQ(differing, 0) << "pixels of " << resource << " at " << side << " x " << side;
    }
  }
}

}  // namespace
