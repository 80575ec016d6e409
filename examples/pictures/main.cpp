// make-example-pictures FOLDER: writes the example hosts' icon files below FOLDER (the
// examples folder), each into its host's res folder.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "IconFile.h"

namespace {

// 16 x 16, the size of a notification-area icon: a cyan tray with a navy screen above two
// yellow lights (letters as in tools/make-pictures/Pictures.cpp, '.' transparent).
// clang-format off
const pictures::Art TrayPicture{
    "................",
    "...KKKKKKKKKK...",
    "..KCCCCCCCCCCK..",
    ".KCCCCCCCCCCCCK.",
    ".KCCWWWWWWWWCCK.",
    ".KCCWnnnnnnWCCK.",
    ".KCCWnnnnnnWCCK.",
    ".KCCWnnnnnnWCCK.",
    ".KCCWWWWWWWWCCK.",
    ".KCCCCCCCCCCCCK.",
    ".KCCYYCCCCYYCCK.",
    ".KCCYYCCCCYYCCK.",
    ".KCCCCCCCCCCCCK.",
    "..KCCCCCCCCCCK..",
    "...KKKKKKKKKK...",
    "................",
};
// clang-format on

void Write(const std::filesystem::path& path, const pictures::Art& art) {
  const std::vector<std::uint8_t> bytes = pictures::EncodeIcon({art});
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make-example-pictures FOLDER\n";
    return 2;
  }
  try {
    Write(std::filesystem::path(argv[1]) / "TrayHost" / "res" / "TrayHost.ico", TrayPicture);
  } catch (const std::exception& e) {
    std::cerr << "make-example-pictures: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
