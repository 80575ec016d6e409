// The program's pictures: the main icon and the six node pictures, each with the name of the
// icon file it is written to and its renderings at the sizes the file holds.
#pragma once

#include "IconFile.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace pictures {

struct NamedPicture {
  std::string_view fileName;
  std::vector<Art> images;  // the same picture at each size, smallest first
};

const std::vector<NamedPicture>& ProgramPictures();

// Writes every picture's icon file into the folder, replacing what is there.
void WritePictures(const std::filesystem::path& folder);

}  // namespace pictures
