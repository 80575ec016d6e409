// The system clock, and the file times it and the dates of processes are given in.
#pragma once

#include <cstdint>

namespace sys {

struct FileTime {
  std::uint32_t dwLowDateTime;
  std::uint32_t dwHighDateTime;
};

class IClock {
 public:
  virtual void GetSystemTimeAsFileTime(FileTime* now) = 0;

 protected:
  ~IClock() = default;
};

}  // namespace sys
