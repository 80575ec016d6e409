// Whole files through the system.
#include "system/WholeFile.h"

#include <algorithm>
#include <array>

#include "system/ErrorText.h"
#include "system/OwnedHandle.h"

namespace sys {
namespace {

constexpr std::uint32_t ChunkSize = 1u << 20;
constexpr int FreshNames = 100;  // names tried for a save's new file before it gives up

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

// A file made for the new text, under a name that nothing had before.
struct FreshFile {
  KernelHandle handle;
  std::string name;
};

// Makes the file for the new text of `name` beside it: "Taskuri.txt.1.new", or the next number
// while the name is taken, by a file or folder of anyone's, which is then left alone.
// InvalidHandleValue when no such file could be made.
FreshFile CreateFresh(IFiles& files, const std::string& name) {
  for (int number = 1; number <= FreshNames; ++number) {
    std::string fresh = name + "." + std::to_string(number) + ".new";
    const KernelHandle handle =
        files.CreateFileA(fresh.c_str(), GenericRead | GenericWrite, 0, CreateNew, FileAttributeNormal);
    if (handle != InvalidHandleValue || files.GetLastError() != ErrorFileExists) return {handle, fresh};
  }
  return {InvalidHandleValue, {}};
}

// Removes the new file of a save that failed, once. A file that stays (its close failed, so it
// may still be open, or the removal failed) holds nothing but new text, under a name that was
// nobody's.
void Discard(IFiles& files, const FreshFile& fresh) { (void)files.DeleteFileA(fresh.name.c_str()); }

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
  const FreshFile fresh = CreateFresh(files, name);
  OwnedHandle file(files, fresh.handle);
  if (!file.IsOpen()) throw EFCreateError("Cannot create file " + name);
  std::string failure = WriteAll(files, file.Get(), bytes);
  // A close can be where a write that was put off fails, so a failed close fails the save.
  if (!file.Close() && failure.empty()) failure = LastErrorText(files);
  if (!failure.empty()) {
    Discard(files, fresh);
    throw EWriteError("Cannot write file " + name + ": " + failure);
  }
  if (!files.MoveFileExA(fresh.name.c_str(), name.c_str(), MovefileReplaceExisting | MovefileWriteThrough)) {
    Discard(files, fresh);
    throw EFCreateError("Cannot create file " + name);
  }
}

}  // namespace sys
