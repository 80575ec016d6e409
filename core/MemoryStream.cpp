// Memory streams and their whole-file loads and saves.
#include "core/MemoryStream.h"

#include <algorithm>
#include <cstring>

#include "system/WholeFile.h"

namespace core {

void TMemoryStream::SetSize(std::int64_t size) {
  bytes_.resize(static_cast<size_t>(std::max<std::int64_t>(size, 0)));
  position_ = std::min(position_, Size());
}

void TMemoryStream::SetPosition(std::int64_t position) {
  position_ = std::clamp<std::int64_t>(position, 0, Size());
}

std::int64_t TMemoryStream::Read(void* buffer, std::int64_t count) {
  const std::int64_t available =
      std::clamp<std::int64_t>(Size() - position_, 0, std::max<std::int64_t>(count, 0));
  if (available > 0) std::memcpy(buffer, bytes_.data() + position_, static_cast<size_t>(available));
  position_ += available;
  return available;
}

std::int64_t TMemoryStream::Write(const void* buffer, std::int64_t count) {
  if (count <= 0) return 0;
  if (position_ + count > Size()) bytes_.resize(static_cast<size_t>(position_ + count));
  std::memcpy(bytes_.data() + position_, buffer, static_cast<size_t>(count));
  position_ += count;
  return count;
}

void TMemoryStream::Clear() {
  bytes_.clear();
  position_ = 0;
}

void TMemoryStream::LoadFromFile(const std::string& fileName) {
  const std::string content = sys::ReadWholeFile(*files_, fileName);
  bytes_.assign(content.begin(), content.end());
  position_ = std::min(position_, Size());
}

void TMemoryStream::SaveToFile(const std::string& fileName) const {
  sys::ReplaceWholeFile(*files_, *clock_, fileName, std::string(bytes_.begin(), bytes_.end()));
}

}  // namespace core
