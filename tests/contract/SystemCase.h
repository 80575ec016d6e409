// The fixture of the system cases, one file of cases for each system role (SnapshotCases.cpp,
// WindowCases.cpp, ProcessCases.cpp …): the world begun and ended around each case, and the
// few readings several cases make. Each case holds on the scripted system as on Windows; where
// Wine departs from Windows' documentation the case says so.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/contract/World.h"

namespace contract {

constexpr std::uint32_t SwpNoMoveSize = sys::SwpNoMove | sys::SwpNoSize;

class SystemCase : public ::testing::Test {
 protected:
  void SetUp() override { world.Begin(); }
  void TearDown() override { world.End(); }
  sys::ISystem& system() { return world.System(); }

  std::vector<sys::Hwnd> ThreadWindows(sys::ThreadId thread) {
    std::vector<sys::Hwnd> listed;
    system().EnumThreadWindows(
        thread,
        [](sys::Hwnd window, std::intptr_t list) -> sys::Bool {
          reinterpret_cast<std::vector<sys::Hwnd>*>(list)->push_back(window);
          return 1;
        },
        reinterpret_cast<std::intptr_t>(&listed));
    return listed;
  }
  // The windows of `listed` that are among `wanted`, in the order listed.
  static std::vector<sys::Hwnd> Among(const std::vector<sys::Hwnd>& listed,
                                      const std::vector<sys::Hwnd>& wanted) {
    std::vector<sys::Hwnd> found;
    for (sys::Hwnd window : listed)
      if (std::find(wanted.begin(), wanted.end(), window) != wanted.end()) found.push_back(window);
    return found;
  }
  std::string ClassName(sys::Hwnd window) {
    char name[64] = {};
    system().GetClassNameA(window, name, sizeof name);
    return name;
  }
  std::string Title(sys::Hwnd window) {
    char title[64] = {};
    system().GetWindowTextA(window, title, sizeof title);
    return title;
  }

  struct Times {
    bool read = false;
    sys::FileTime creation{}, exit{};
  };
  Times ProcessTimes(sys::ProcessId id) {
    Times times;
    const sys::KernelHandle process = system().OpenProcess(sys::ProcessQueryLimitedInformation, 0, id);
    if (!process) return times;
    sys::FileTime kernel{}, user{};
    times.read = system().GetProcessTimes(process, &times.creation, &times.exit, &kernel, &user) != 0;
    system().CloseHandle(process);
    return times;
  }

  sys::KernelHandle Create(const char* name, std::uint32_t creation) {
    return system().CreateFileA(name, sys::GenericRead | sys::GenericWrite, 0, creation,
                                sys::FileAttributeNormal);
  }
  void Write(const char* name, const std::string& content) {
    const sys::KernelHandle file = Create(name, sys::CreateAlways);
    ASSERT_NE(file, sys::InvalidHandleValue) << name;
    std::uint32_t written = 0;
    EXPECT_TRUE(
        system().WriteFile(file, content.data(), static_cast<std::uint32_t>(content.size()), &written));
    system().CloseHandle(file);
  }
  std::string Read(const char* name) {
    const sys::KernelHandle file = system().CreateFileA(name, sys::GenericRead, sys::FileShareRead,
                                                        sys::OpenExisting, sys::FileAttributeNormal);
    if (file == sys::InvalidHandleValue) return "<none>";
    char buffer[256];
    std::uint32_t read = 0;
    system().ReadFile(file, buffer, sizeof buffer, &read);
    system().CloseHandle(file);
    return std::string(buffer, read);
  }

  World& world = TheWorld();
};

}  // namespace contract
