// A growable byte buffer with a position, read and written like a file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "system/Files.h"

namespace core {

class TMemoryStream {
 public:
  // LoadFromFile and SaveToFile go through files; a save waits on clock.
  TMemoryStream(sys::IFiles& files, sys::IClock& clock) : files_(&files), clock_(&clock) {}

  std::int64_t Size() const { return static_cast<std::int64_t>(bytes_.size()); }
  // Cuts or zero-extends the buffer; the position stays within it.
  void SetSize(std::int64_t size);
  std::int64_t Position() const { return position_; }
  void SetPosition(std::int64_t position);
  // Copies up to count bytes from the position on; returns how many were read.
  std::int64_t Read(void* buffer, std::int64_t count);
  // Writes count bytes at the position, growing the buffer as needed; returns count.
  std::int64_t Write(const void* buffer, std::int64_t count);
  void Clear();
  // Whole files as raw bytes, through the system. A load keeps the position where it still
  // lies within the new content; a save replaces the file only once every byte is written
  // beside it. Failures throw the system's file errors (sys::EFOpenError, EFCreateError …).
  void LoadFromFile(const std::string& fileName);
  void SaveToFile(const std::string& fileName) const;

  const std::uint8_t* Memory() const { return bytes_.data(); }
  std::uint8_t* Memory() { return bytes_.data(); }

 private:
  sys::IFiles* files_;
  sys::IClock* clock_;
  std::vector<std::uint8_t> bytes_;
  std::int64_t position_ = 0;
};

}  // namespace core
