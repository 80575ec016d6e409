// The scripted system's files: an in-memory table of files and the names that lead to them,
// with the real system's sharing, read-only and replace rules, handles that hold a file
// rather than a name, and a disk that can fill up.
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "system/scripted/ScriptedSystem.h"

namespace sys {
namespace {

constexpr std::uint32_t VolumeSerial = 0x5CA1AB1Eu;

struct ErrorText {
  std::uint32_t code;
  const char* text;
};
constexpr ErrorText ErrorTexts[] = {
    {ErrorFileNotFound, "The system cannot find the file specified.\r\n"},
    {ErrorAccessDenied, "Access is denied.\r\n"},
    {ErrorInvalidHandle, "The handle is invalid.\r\n"},
    {ErrorSharingViolation,
     "The process cannot access the file because it is being used by another process.\r\n"},
    {ErrorFileExists, "The file exists.\r\n"},
    {ErrorInvalidParameter, "The parameter is incorrect.\r\n"},
    {ErrorDiskFull, "There is not enough space on the disk.\r\n"},
    {ErrorAlreadyExists, "Cannot create a file when that file already exists.\r\n"},
    {ErrorInvalidWindowHandle, "Invalid window handle.\r\n"},
};

// Two openers conflict when either one's access is not in the other one's share mode.
bool Excludes(std::uint32_t access, std::uint32_t otherShare) {
  return ((access & GenericRead) && !(otherShare & FileShareRead)) ||
         ((access & GenericWrite) && !(otherShare & FileShareWrite)) ||
         ((access & DeleteAccess) && !(otherShare & FileShareDelete));
}

// The name a rename record carries; the scripted ANSI code page is Latin-1.
std::string NarrowName(const FileRenameInformation& rename) {
  std::string name;
  for (std::uint32_t i = 0; i < rename.FileNameLength / sizeof(char16_t); ++i)
    name += rename.FileName[i] < 0x100 ? static_cast<char>(rename.FileName[i]) : '?';
  return name;
}

}  // namespace

std::uint64_t ScriptedSystem::Now() const {
  return (static_cast<std::uint64_t>(now_.dwHighDateTime) << 32) | now_.dwLowDateTime;
}

ScriptedFile& ScriptedSystem::NewFile(const std::string& name) {
  const std::uint32_t index = ++lastFileIndex_;
  const std::string key = scripted::Folded(name.c_str());
  const auto previous = names_.find(key);
  names_[key] = index;
  if (previous != names_.end()) Forget(previous->second);
  ScriptedFile& file = files_[index];
  file.index = index;
  return file;
}

ScriptedFile* ScriptedSystem::Named(const std::string& name) {
  const auto found = names_.find(scripted::Folded(name.c_str()));
  return found == names_.end() ? nullptr : &files_.at(found->second);
}

ScriptedFile& ScriptedSystem::AddFile(const std::string& name, std::string content) {
  ScriptedFile* file = Named(name);
  if (!file) file = &NewFile(name);
  file->content = std::move(content);
  return *file;
}

ScriptedFile& ScriptedSystem::ReplaceFile(const std::string& name, std::string content) {
  ScriptedFile& file = NewFile(name);
  file.content = std::move(content);
  return file;
}

void ScriptedSystem::LinkFile(const std::string& name, const std::string& existing) {
  const std::uint32_t index = names_.at(scripted::Folded(existing.c_str()));
  const std::string key = scripted::Folded(name.c_str());
  const auto previous = names_.find(key);
  const std::optional<std::uint32_t> left =
      previous == names_.end() ? std::nullopt : std::optional<std::uint32_t>(previous->second);
  names_[key] = index;
  if (left) Forget(*left);
}

void ScriptedSystem::HoldOpen(const std::string& name, std::uint32_t milliseconds) {
  Named(name)->heldUntil = Now() + std::uint64_t{milliseconds} * 10000;
}

const ScriptedFile* ScriptedSystem::File(const std::string& name) const {
  const auto found = names_.find(scripted::Folded(name.c_str()));
  return found == names_.end() ? nullptr : &files_.at(found->second);
}

std::vector<std::string> ScriptedSystem::FileNames() const {
  std::vector<std::string> names;
  for (const auto& name : names_) names.push_back(name.first);
  return names;
}

void ScriptedSystem::Forget(std::uint32_t index) {
  const auto found = files_.find(index);
  if (found == files_.end()) return;
  const bool open = std::any_of(handles_.begin(), handles_.end(),
                                [&](const auto& handle) { return handle.second.file == index; });
  if (open) return;
  if (found->second.deleteOnClose)
    for (auto name = names_.begin(); name != names_.end();)
      name = name->second == index ? names_.erase(name) : std::next(name);
  const bool named =
      std::any_of(names_.begin(), names_.end(), [&](const auto& name) { return name.second == index; });
  if (!named) files_.erase(found);
}

bool ScriptedSystem::IsOpenElsewhere(const ScriptedFile& file, KernelHandle except) const {
  return file.heldUntil > Now() || std::any_of(handles_.begin(), handles_.end(), [&](const auto& open) {
           return open.first != except && open.second.file == file.index;
         });
}

bool ScriptedSystem::SharingConflicts(std::uint32_t index, std::uint32_t access, std::uint32_t share) const {
  constexpr std::uint32_t HolderAccess = GenericRead, HolderShare = FileShareRead | FileShareWrite;
  if (files_.at(index).heldUntil > Now() && (Excludes(access, HolderShare) || Excludes(HolderAccess, share)))
    return true;
  return std::any_of(handles_.begin(), handles_.end(), [&](const auto& open) {
    const KernelObject& other = open.second;
    return other.file == index && (Excludes(access, other.share) || Excludes(other.access, share));
  });
}

ScriptedSystem::KernelObject* ScriptedSystem::FindFileHandle(KernelHandle handle, std::uint32_t access) {
  KernelObject* object = FindHandle(handle);
  if (!object) return nullptr;
  if (!object->file || (access && !(object->access & access))) {
    Failed(object->file ? ErrorAccessDenied : ErrorInvalidHandle);
    return nullptr;
  }
  return object;
}

KernelHandle ScriptedSystem::CreateFileA(const char* name, std::uint32_t access, std::uint32_t share,
                                         std::uint32_t creation, std::uint32_t attributes) {
  if (Enter(__func__, std::nullopt, name, access, share, creation, attributes)) return InvalidHandleValue;
  ScriptedFile* found = Named(name);
  std::optional<std::uint32_t> refusal;
  if (creation != CreateNew && creation != CreateAlways && creation != OpenExisting)
    refusal = ErrorInvalidParameter;
  else if (creation == OpenExisting && !found)
    refusal = ErrorFileNotFound;
  else if (creation == CreateNew && found)
    refusal = ErrorFileExists;
  else if (found && found->readOnly && (access & (GenericWrite | DeleteAccess)))
    refusal = ErrorAccessDenied;
  else if (found && SharingConflicts(found->index, access, share))
    refusal = ErrorSharingViolation;
  if (refusal) {
    Failed(*refusal);
    return InvalidHandleValue;
  }
  if (!found) found = &NewFile(name);
  if (creation != OpenExisting) found->content.clear();
  KernelObject object;
  object.file = found->index;
  object.access = access;
  object.share = share;
  return OpenHandle(std::move(object));
}

Bool ScriptedSystem::ReadFile(KernelHandle file, void* buffer, std::uint32_t size, std::uint32_t* read) {
  if (Enter(__func__, file, file, size)) return 0;
  KernelObject* object = FindFileHandle(file, GenericRead);
  if (!object) return 0;
  if (!read) return Failed(ErrorInvalidParameter);
  const std::string& content = files_.at(*object->file).content;
  const std::size_t count =
      std::min<std::size_t>(size, content.size() - std::min(object->next, content.size()));
  std::memcpy(buffer, content.data() + object->next, count);
  object->next += count;
  *read = static_cast<std::uint32_t>(count);
  return 1;
}

Bool ScriptedSystem::WriteFile(KernelHandle file, const void* data, std::uint32_t size,
                               std::uint32_t* written) {
  if (Enter(__func__, file, file, size)) return 0;
  KernelObject* object = FindFileHandle(file, GenericWrite);
  if (!object) return 0;
  if (!written) return Failed(ErrorInvalidParameter);
  const std::size_t count = std::min<std::size_t>(size, diskSpace_.value_or(size));
  if (count == 0 && size > 0) return Failed(ErrorDiskFull);
  std::string& content = files_.at(*object->file).content;
  if (content.size() < object->next + count) content.resize(object->next + count);
  std::memcpy(&content[object->next], data, count);
  object->next += count;
  if (diskSpace_) *diskSpace_ -= count;
  *written = static_cast<std::uint32_t>(count);
  return 1;
}

Bool ScriptedSystem::FlushFileBuffers(KernelHandle file) {
  if (Enter(__func__, file, file)) return 0;
  return FindFileHandle(file, GenericWrite) != nullptr;
}

Bool ScriptedSystem::GetFileInformationByHandle(KernelHandle file, FileInformation* information) {
  if (Enter(__func__, file, file)) return 0;
  const KernelObject* object = FindFileHandle(file, 0);
  if (!object) return 0;
  if (!information) return Failed(ErrorInvalidParameter);
  const ScriptedFile& found = files_.at(*object->file);
  *information = FileInformation{};
  information->dwFileAttributes = found.readOnly ? FileAttributeReadonly : FileAttributeNormal;
  information->dwVolumeSerialNumber = VolumeSerial;
  information->nFileSizeLow = static_cast<std::uint32_t>(found.content.size());
  information->nNumberOfLinks = static_cast<std::uint32_t>(std::count_if(
      names_.begin(), names_.end(), [&](const auto& name) { return name.second == found.index; }));
  information->nFileIndexLow = found.index;
  return 1;
}

// Renames move the file the handle holds, whatever became of the name it was opened under; a
// target that is open, in this program or another, or read-only is not replaced.
Bool ScriptedSystem::SetFileInformationByHandle(KernelHandle file, std::uint32_t informationClass,
                                                void* information, std::uint32_t size) {
  if (Enter(__func__, file, file, informationClass, size)) return 0;
  KernelObject* object = FindFileHandle(file, DeleteAccess);
  if (!object) return 0;
  ScriptedFile& moved = files_.at(*object->file);
  if (informationClass == FileDispositionInfo && size >= sizeof(FileDispositionInformation)) {
    moved.deleteOnClose = static_cast<const FileDispositionInformation*>(information)->DeleteFile != 0;
    return 1;
  }
  const auto* rename = static_cast<const FileRenameInformation*>(information);
  if (informationClass != FileRenameInfo || size < offsetof(FileRenameInformation, FileName) ||
      size < offsetof(FileRenameInformation, FileName) + rename->FileNameLength || rename->RootDirectory)
    return Failed(ErrorInvalidParameter);
  const std::string target = scripted::Folded(NarrowName(*rename).c_str());
  std::optional<std::uint32_t> replaced;
  if (const auto found = names_.find(target); found != names_.end() && found->second != moved.index) {
    const ScriptedFile& existing = files_.at(found->second);
    if (!rename->ReplaceIfExists) return Failed(ErrorAlreadyExists);
    if (existing.readOnly || IsOpenElsewhere(existing, 0)) return Failed(ErrorAccessDenied);
    replaced = found->second;
  }
  const auto from = std::find_if(names_.begin(), names_.end(),
                                 [&](const auto& name) { return name.second == moved.index; });
  if (from == names_.end()) return Failed(ErrorFileNotFound);
  names_.erase(from);
  names_[target] = moved.index;
  if (replaced) Forget(*replaced);
  return 1;
}

std::uint32_t ScriptedSystem::GetFileAttributesA(const char* name) {
  if (Enter(__func__, std::nullopt, name)) return InvalidFileAttributes;
  const ScriptedFile* found = Named(name);
  if (!found) {
    (void)Failed(ErrorFileNotFound);
    return InvalidFileAttributes;
  }
  return found->readOnly ? FileAttributeReadonly : FileAttributeNormal;
}

std::int32_t ScriptedSystem::MultiByteToWideChar(std::uint32_t codePage, std::uint32_t flags,
                                                 const char* text, std::int32_t length, char16_t* wide,
                                                 std::int32_t wideLength) {
  if (Enter(__func__, std::nullopt, codePage, flags, text, length, wideLength)) return 0;
  if (!text || length < 0 || codePage != CpAcp) return Failed(ErrorInvalidParameter);
  if (length > wideLength) return Failed(ErrorInsufficientBuffer);
  for (std::int32_t i = 0; i < length; ++i) wide[i] = static_cast<unsigned char>(text[i]);
  return length;
}

std::uint32_t ScriptedSystem::FormatMessageA(std::uint32_t messageId, char* buffer, std::uint32_t size) {
  if (Enter(__func__, messageId, messageId, size)) return 0;
  const auto known = std::find_if(std::begin(ErrorTexts), std::end(ErrorTexts),
                                  [messageId](const ErrorText& entry) { return entry.code == messageId; });
  if (known == std::end(ErrorTexts)) return Failed(ErrorMessageNotFound);
  const std::size_t length = std::strlen(known->text);
  if (!buffer || length + 1 > size) return Failed(ErrorInsufficientBuffer);
  std::memcpy(buffer, known->text, length + 1);
  return static_cast<std::uint32_t>(length);
}

}  // namespace sys
