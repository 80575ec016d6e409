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
// A scanner, an indexer, a backup or another copy of the program saving holds the target open
// for a moment, and the system then refuses to replace it (access denied, or a sharing
// violation). The move is tried again in short steps, 300 ms in all at most.
constexpr std::uint32_t MovePause = 25;  // milliseconds
constexpr int MoveTries = 13;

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
  if (!files.FlushFileBuffers(file)) return LastErrorText(files);
  return {};
}

// A file made for the new text, under a name that nothing had before. Opened with the right
// to rename and remove it, and shared with nobody, so no other program opens it meanwhile.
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
    const KernelHandle handle = files.CreateFileA(fresh.c_str(), GenericRead | GenericWrite | DeleteAccess, 0,
                                                  CreateNew, FileAttributeNormal);
    if (handle != InvalidHandleValue || files.GetLastError() != ErrorFileExists) return {handle, fresh};
  }
  return {InvalidHandleValue, {}};
}

// The file a handle holds, by its volume and index.
struct FileId {
  std::uint32_t volume = 0;
  std::uint32_t indexHigh = 0;
  std::uint32_t indexLow = 0;
  bool operator==(const FileId& other) const {
    return volume == other.volume && indexHigh == other.indexHigh && indexLow == other.indexLow;
  }
};

bool ReadId(IFiles& files, KernelHandle handle, FileId& id) {
  FileInformation information{};
  if (!files.GetFileInformationByHandle(handle, &information)) return false;
  id = {information.dwVolumeSerialNumber, information.nFileIndexHigh, information.nFileIndexLow};
  return true;
}

// What `name` is found to name: the file `id` itself (not a link to it), another file or
// none, or unknown where a call failed. Opening for no access conflicts with no opener's
// share mode, the save's own included.
enum class Naming { Same, Other, Unknown };

Naming WhatNames(IFiles& files, const std::string& name, const FileId& id) {
  OwnedHandle named(files,
                    files.CreateFileA(name.c_str(), 0, FileShareRead | FileShareWrite | FileShareDelete,
                                      OpenExisting, FileFlagOpenReparsePoint | FileFlagBackupSemantics));
  if (!named.IsOpen()) return files.GetLastError() == ErrorFileNotFound ? Naming::Other : Naming::Unknown;
  FileId found;
  if (!ReadId(files, named.Get(), found)) return Naming::Unknown;
  return found == id ? Naming::Same : Naming::Other;
}

// Marks the new file of a save that failed to go when its handle is closed: the file the
// handle holds, whatever names it has by then. A file that stays (the mark was refused) holds
// nothing but new text, under a name that was nobody's.
void Discard(IFiles& files, KernelHandle file) {
  FileDispositionInformation disposition{1};
  (void)files.SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
}

// Moves the file `file` holds to `name`, replacing what is there; false with the last error set.
bool MoveTo(IFiles& files, IClock& clock, KernelHandle file, const std::string& name) {
  FileRenameInformation rename{};
  rename.ReplaceIfExists = 1;
  const std::int32_t length = files.MultiByteToWideChar(
      CpAcp, 0, name.c_str(), static_cast<std::int32_t>(name.size()), rename.FileName, MaxPath);
  if (length <= 0) return false;
  rename.FileNameLength = static_cast<std::uint32_t>(length) * sizeof(char16_t);
  // The record goes whole: its size covers the name and a terminator, however the system
  // measures what it needs (the record's own size plus the name, or the name's end).
  for (int tried = 1;; ++tried) {
    if (files.SetFileInformationByHandle(file, FileRenameInfo, &rename, sizeof rename)) return true;
    const std::uint32_t error = files.GetLastError();
    if (tried == MoveTries || (error != ErrorAccessDenied && error != ErrorSharingViolation)) return false;
    clock.Sleep(MovePause);
  }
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

void ReplaceWholeFile(IFiles& files, IClock& clock, const std::string& name, const std::string& bytes) {
  const std::string cannotCreate = "Cannot create file " + name + ". ";
  // A read-only file or a folder cannot be created anew; not every system refuses to move a
  // file over one.
  const std::uint32_t attributes = files.GetFileAttributesA(name.c_str());
  if (attributes != InvalidFileAttributes && (attributes & (FileAttributeReadonly | FileAttributeDirectory)))
    throw EFCreateError(cannotCreate + SystemErrorText(files, ErrorAccessDenied));
  const FreshFile fresh = CreateFresh(files, name);
  OwnedHandle file(files, fresh.handle);
  if (!file.IsOpen()) throw EFCreateError(cannotCreate + LastErrorText(files));
  if (const std::string failure = WriteAll(files, file.Get(), bytes); !failure.empty()) {
    Discard(files, file.Get());
    throw EWriteError("Cannot write file " + name + ": " + failure);
  }
  FileId written;
  if (!ReadId(files, file.Get(), written)) {
    const std::string reason = LastErrorText(files);
    Discard(files, file.Get());
    throw EFCreateError(cannotCreate + reason);
  }
  // Where another program has put something else under the new file's name, that is left as
  // it is, and so is `name`; the new file, wherever it is now, is not removed either, since a
  // system that removes by the name a file was opened under would remove the other program's.
  const Naming before = WhatNames(files, fresh.name, written);
  if (before == Naming::Other)
    throw EFCreateError(cannotCreate + "Another program replaced its new file " + fresh.name + ", so " +
                        name + " was left as it was.");
  if (before == Naming::Unknown) {
    const std::string reason = LastErrorText(files);
    Discard(files, file.Get());
    throw EFCreateError(cannotCreate + reason);
  }
  if (!MoveTo(files, clock, file.Get(), name)) {
    const std::string reason = LastErrorText(files);
    Discard(files, file.Get());
    throw EFCreateError(cannotCreate + reason);
  }
  // A system that moves by the name a file was opened under moves whatever holds that name,
  // which is then told; where the name cannot be read back, the move through the handle stands.
  if (WhatNames(files, name, written) == Naming::Other)
    throw EFCreateError(cannotCreate + "Another program replaced the new file as it was put in place.");
  // The text is on disk and in place: a close that fails now loses nothing.
  (void)file.Close();
}

}  // namespace sys
