// The system clock, the file times it and the dates of processes are given in, waiting, and
// the tick count.
#pragma once

#include <cstdint>

namespace sys {

struct FileTime {
  std::uint32_t dwLowDateTime;
  std::uint32_t dwHighDateTime;
};

// A file time as one count of 100-nanosecond ticks, for comparing two.
constexpr std::uint64_t Ticks(const FileTime& time) {
  return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

class IClock {
 public:
  virtual void GetSystemTimeAsFileTime(FileTime* now) = 0;
  virtual void Sleep(std::uint32_t milliseconds) = 0;
  // Milliseconds since the system started, wrapping after 49.7 days: differences of two reads
  // are elapsed time, whatever the wall clock does meanwhile.
  virtual std::uint32_t GetTickCount() = 0;

 protected:
  ~IClock() = default;
};

}  // namespace sys
