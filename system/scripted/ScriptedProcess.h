// A process of the scripted system and the threads it snapshots.
#pragma once

#include <cstdint>

#include "system/Clock.h"
#include "system/Types.h"

namespace sys {

struct ScriptedThread {
  ThreadId id;
  ProcessId process;
  std::uint32_t usage;
};

struct ScriptedProcess {
  FileTime creation{};
  bool running = true;
  std::uint32_t exitCode = 0;
  FileTime exit{};  // set when the process ends
  // An ended process can still be opened while another holder keeps its object alive.
  bool objectRemains = false;
};

}  // namespace sys
