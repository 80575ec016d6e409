// A UxTheme.dll and a dwmapi.dll planted beside a copy of the program, as in a Downloads folder:
// the program's window comes up without loading either, while a program that imports them
// loads both. Under Wine the runner gives the planted DLLs the order Windows gives a DLL that is
// not one of its known DLLs, the program's folder first (WINEDLLOVERRIDES=uxtheme,dwmapi=n,b);
// on Windows that order holds by itself.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/wine/support/TarmelonWindow.h"

namespace {

using winetest::FindTopLevel;
using winetest::MainCaption;
using winetest::RunningProgram;
using winetest::WaitFor;

const char* const PlantedNames[] = {"UxTheme.dll", "dwmapi.dll"};

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

class PlantedDllWineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char full[MAX_PATH];
    ASSERT_NE(GetFullPathNameA("download", MAX_PATH, full, nullptr), 0u);
    folder_ = full;
    CreateDirectoryA(folder_.c_str(), nullptr);
    ASSERT_TRUE(Place(TARMELON_EXE, "Tarmelon.exe"));
    ASSERT_TRUE(Place(IMPORTING_EXE, "Importing.exe"));
    ASSERT_TRUE(Place(PLANTED_UXTHEME, "UxTheme.dll"));
    ASSERT_TRUE(Place(PLANTED_DWMAPI, "dwmapi.dll"));
    for (const char* name : PlantedNames) {
      DeleteFileA(Marker(name).c_str());
      ASSERT_FALSE(Exists(Marker(name)));
    }
  }

  bool Place(const char* from, const char* name) {
    return CopyFileA(from, InFolder(name).c_str(), FALSE) != 0;
  }
  std::string InFolder(const char* name) const { return folder_ + "\\" + name; }
  std::string Marker(const char* dll) const { return InFolder(dll) + ".ran"; }

  std::string folder_;
};

TEST_F(PlantedDllWineTest, AProgramThatImportsThemLoadsThePlantedDlls) {
  RunningProgram importing(InFolder("Importing.exe"));
  ASSERT_TRUE(importing.Started());
  ASSERT_EQ(WaitForSingleObject(importing.Process(), 15000), WAIT_OBJECT_0);
  for (const char* name : PlantedNames) EXPECT_TRUE(Exists(Marker(name))) << name << " did not run";
}

// A planted DLL that runs may also keep the window from coming: the markers are read first.
TEST_F(PlantedDllWineTest, TheProgramsWindowComesUpWithoutLoadingThem) {
  RunningProgram tarmelon(InFolder("Tarmelon.exe"));
  ASSERT_TRUE(tarmelon.Started());
  HWND window = nullptr;
  const bool opened = WaitFor([&] {
                        window = FindTopLevel(tarmelon.ProcessId(), MainCaption);
                        return window || tarmelon.HasEnded();
                      }) &&
                      window;
  // The check box asks for the classic look through UxTheme's SetWindowTheme.
  const bool complete =
      opened && WaitFor([&] { return FindWindowExA(window, nullptr, "Button", "Only") != nullptr; }) &&
      WaitForInputIdle(tarmelon.Process(), 15000) == 0;
  for (const char* name : PlantedNames)
    EXPECT_FALSE(Exists(Marker(name))) << "the planted " << name << " ran";
  EXPECT_TRUE(complete) << "the main window did not come up with its controls";
}

}  // namespace
