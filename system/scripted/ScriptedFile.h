// A file of the scripted system.
#pragma once

#include <string>

namespace sys {

// A file, by its name without regard to case.
struct ScriptedFile {
  std::string content;
  bool readOnly = false;
};

}  // namespace sys
