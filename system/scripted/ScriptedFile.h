// A file of the scripted system.
#pragma once

#include <cstdint>
#include <string>

namespace sys {

// A file. Names, without regard to case, lead to files; a file keeps its index whatever its
// names, and lives on without one while a handle holds it.
struct ScriptedFile {
  std::string content;
  bool readOnly = false;
  std::uint32_t index = 0;
  bool deleteOnClose = false;
  std::uint64_t heldUntil = 0;  // another program holds it open until this system time
};

}  // namespace sys
