// Whole files through the system.
#include "system/WholeFile.h"

#include <algorithm>
#include <array>

#include "system/ErrorText.h"
#include "system/OwnedHandle.h"

namespace sys {
namespace {

constexpr std::uint32_t ChunkSize = 1u << 20;
constexpr int CleanUpAttempts = 3;

// What keeps `data` from being written whole, or nothing when it all went in.
std::string WriteAll(IFiles& files, KernelHandle file, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const auto chunk = static_cast<std::uint32_t>(std::min<std::size_t>(data.size() - done, ChunkSize));
    std::uint32_t written = 0;
    if (!files.WriteFile(file, data.data() + done, chunk, &written)) return LastErrorText(files);
    if (written == 0) return SystemErrorText(files, ErrorDiskFull);
    done += written;
  }
  return {};
}

// Calls step until it succeeds, a few times at most.
template <class Step>
void TryAFewTimes(Step step) {
  for (int attempt = 0; attempt < CleanUpAttempts && !step(); ++attempt) continue;
}

// Removes the new file of a save that failed. An open file cannot be removed, so a close that
// failed is tried again first; each call gets a few attempts, so that one failing call does
// not leave the file behind.
void Discard(IFiles& files, OwnedHandle& file, const std::string& fresh) {
  TryAFewTimes([&] { return file.Close(); });
  TryAFewTimes([&] { return files.DeleteFileA(fresh.c_str()) != 0; });
}

}  // namespace

std::string ReadWholeFile(IFiles& files, const std::string& name) {
  OwnedHandle file(
      files, files.CreateFileA(name.c_str(), GenericRead, FileShareRead, OpenExisting, FileAttributeNormal));
  if (!file.IsOpen()) throw EFOpenError("Cannot open file " + name + ". " + LastErrorText(files));
  std::string content;
  std::array<char, 65536> buffer{};
  for (;;) {
    std::uint32_t read = 0;
    if (!files.ReadFile(file.Get(), buffer.data(), buffer.size(), &read))
      throw EReadError("Cannot read file " + name + ": " + LastErrorText(files));
    if (read == 0) return content;
    content.append(buffer.data(), read);
  }
}

void ReplaceWholeFile(IFiles& files, const std::string& name, const std::string& bytes) {
  // A read-only file cannot be created anew; not every system refuses to rename over one.
  const std::uint32_t attributes = files.GetFileAttributesA(name.c_str());
  if (attributes != InvalidFileAttributes && (attributes & FileAttributeReadonly))
    throw EFCreateError("Cannot create file " + name);
  const std::string fresh = name + ".new";
  OwnedHandle file(files, files.CreateFileA(fresh.c_str(), GenericRead | GenericWrite, 0, CreateAlways,
                                            FileAttributeNormal));
  if (!file.IsOpen()) throw EFCreateError("Cannot create file " + name);
  std::string failure = WriteAll(files, file.Get(), bytes);
  // A close can be where a write that was put off fails, so a failed close fails the save.
  if (failure.empty() && !file.Close()) failure = LastErrorText(files);
  if (!failure.empty()) {
    Discard(files, file, fresh);
    throw EWriteError("Cannot write file " + name + ": " + failure);
  }
  if (!files.MoveFileExA(fresh.c_str(), name.c_str(), MovefileReplaceExisting | MovefileWriteThrough)) {
    Discard(files, file, fresh);
    throw EFCreateError("Cannot create file " + name);
  }
}

}  // namespace sys
