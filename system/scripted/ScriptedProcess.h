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
  // It runs with rights above the caller's: an elevated or protected process, or one of the
  // system's own such as CSRSS. It opens to be queried, and for no more.
  bool elevated = false;
  // How many more calls naming it (by its id or a handle to it) find it running; it ends by
  // itself before the next one. -1: it runs until it is ended.
  int endsAfterCalls = -1;
};

}  // namespace sys
