// The program's resources as Windows reads them: the version record through the version API
// and the icons through the icon loader. The test program carries the same resources as
// Tarmelon.exe.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<BYTE> OwnVersionRecord() {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  if (length == 0 || length == MAX_PATH) return {};
  DWORD ignored = 0;
  std::vector<BYTE> record(GetFileVersionInfoSizeA(path, &ignored));
  if (record.empty() || !GetFileVersionInfoA(path, 0, static_cast<DWORD>(record.size()), record.data())) return {};
  return record;
}

std::string StringValue(std::vector<BYTE>& record, const std::string& name) {
  void* value = nullptr;
  UINT size = 0;
  const std::string key = "\\StringFileInfo\\040904E4\\" + name;
  if (!VerQueryValueA(record.data(), key.c_str(), &value, &size) || size == 0) return "(missing)";
  return static_cast<const char*>(value);
}

TEST(VersionRecord, FixedPartHoldsFileAndProductVersions) {
  std::vector<BYTE> record = OwnVersionRecord();
  ASSERT_FALSE(record.empty());
  void* value = nullptr;
  UINT size = 0;
  ASSERT_TRUE(VerQueryValueA(record.data(), "\\", &value, &size));
  ASSERT_EQ(size, sizeof(VS_FIXEDFILEINFO));
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(0, 1));
  EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(0, 0));
  EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(0, 1));
  EXPECT_EQ(fixed->dwProductVersionLS, MAKELONG(1, 0));
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

TEST(VersionRecord, LanguageIsUsEnglishWithCodePage1252) {
  std::vector<BYTE> record = OwnVersionRecord();
  ASSERT_FALSE(record.empty());
  void* value = nullptr;
  UINT size = 0;
  ASSERT_TRUE(VerQueryValueA(record.data(), "\\VarFileInfo\\Translation", &value, &size));
  ASSERT_EQ(size, 2 * sizeof(WORD));
  EXPECT_EQ(static_cast<const WORD*>(value)[0], 0x0409);
  EXPECT_EQ(static_cast<const WORD*>(value)[1], 1252);
}

TEST(VersionRecord, TextsNameTheProductAndTheMaker) {
  std::vector<BYTE> record = OwnVersionRecord();
  ASSERT_FALSE(record.empty());
  struct Text { const char* name; const char* value; };
  const Text exact[] = {{"Comments", "Free"},          {"CompanyName", "Brantic srl"},
                        {"FileVersion", "1.0.0.0"},    {"ProductVersion", "1.0.0.1"},
                        {"ProductName", "Tarmelon"},   {"FileDescription", "Tarmelon"},
                        {"OriginalFilename", "Tarmelon.exe"}};
  for (const Text& t : exact) EXPECT_EQ(StringValue(record, t.name), t.value) << t.name;
  for (const char* name : {"LegalCopyright", "LegalTrademarks"}) {
    EXPECT_NE(StringValue(record, name).find("Brantic srl"), std::string::npos) << name;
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
  std::vector<BYTE> bits(static_cast<std::size_t>(side) * 4);  // rows of 32 bits
  HDC screen = GetDC(nullptr);
  const int rows = GetDIBits(screen, info.hbmMask, 0, static_cast<UINT>(side), bits.data(),
                             reinterpret_cast<BITMAPINFO*>(&format), DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  DeleteObject(info.hbmMask);
  if (info.hbmColor) DeleteObject(info.hbmColor);
  if (rows != side) return -1;
  int transparent = 0;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) transparent += (bits[static_cast<std::size_t>(y) * 4 + x / 8] >> (7 - x % 8)) & 1;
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
  HICON icon = static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), c.name, IMAGE_ICON, c.side, c.side, 0));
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

INSTANTIATE_TEST_SUITE_P(Program, Icons,
                         ::testing::Values(IconCase{"MAINICON", 32, true}, IconCase{"NODEPICTURE0", 16, false},
                                           IconCase{"NODEPICTURE1", 16, false}, IconCase{"NODEPICTURE2", 16, false},
                                           IconCase{"NODEPICTURE3", 16, false}, IconCase{"NODEPICTURE4", 16, false},
                                           IconCase{"NODEPICTURE5", 16, false}));

}  // namespace
