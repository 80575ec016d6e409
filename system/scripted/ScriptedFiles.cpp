// The scripted system's files: an in-memory file table with the real system's sharing,
// read-only and replace rules, and a disk that can fill up.
#include <algorithm>
#include <cstring>

#include "system/scripted/ScriptedSystem.h"

namespace sys {
namespace {

constexpr std::uint32_t FileShareWrite = 0x00000002u;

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
         ((access & GenericWrite) && !(otherShare & FileShareWrite));
}

}  // namespace

ScriptedFile& ScriptedSystem::AddFile(const std::string& name, std::string content) {
  ScriptedFile& file = files_[scripted::Folded(name.c_str())];
  file.content = std::move(content);
  return file;
}

const ScriptedFile* ScriptedSystem::File(const std::string& name) const {
  const auto found = files_.find(scripted::Folded(name.c_str()));
  return found == files_.end() ? nullptr : &found->second;
}

std::vector<std::string> ScriptedSystem::FileNames() const {
  std::vector<std::string> names;
  for (const auto& file : files_) names.push_back(file.first);
  return names;
}

bool ScriptedSystem::IsOpenFile(const std::string& key) const {
  return std::any_of(handles_.begin(), handles_.end(),
                     [&](const auto& open) { return open.second.file == key; });
}

bool ScriptedSystem::SharingConflicts(const std::string& key, std::uint32_t access,
                                      std::uint32_t share) const {
  return std::any_of(handles_.begin(), handles_.end(), [&](const auto& open) {
    const KernelObject& other = open.second;
    return other.file == key && (Excludes(access, other.share) || Excludes(other.access, share));
  });
}

ScriptedSystem::KernelObject* ScriptedSystem::FindFileHandle(KernelHandle handle, std::uint32_t access) {
  KernelObject* object = FindHandle(handle);
  if (!object) return nullptr;
  if (!object->file || !(object->access & access)) {
    Failed(object->file ? ErrorAccessDenied : ErrorInvalidHandle);
    return nullptr;
  }
  return object;
}

KernelHandle ScriptedSystem::CreateFileA(const char* name, std::uint32_t access, std::uint32_t share,
                                         std::uint32_t creation, std::uint32_t attributes) {
  if (Enter(__func__, std::nullopt, name, access, share, creation, attributes)) return InvalidHandleValue;
  const std::string key = scripted::Folded(name);
  const auto found = files_.find(key);
  std::optional<std::uint32_t> refusal;
  if (creation != CreateNew && creation != CreateAlways && creation != OpenExisting)
    refusal = ErrorInvalidParameter;
  else if (creation == OpenExisting && found == files_.end())
    refusal = ErrorFileNotFound;
  else if (creation == CreateNew && found != files_.end())
    refusal = ErrorFileExists;
  else if (found != files_.end() && found->second.readOnly && (access & GenericWrite))
    refusal = ErrorAccessDenied;
  else if (SharingConflicts(key, access, share))
    refusal = ErrorSharingViolation;
  if (refusal) {
    Failed(*refusal);
    return InvalidHandleValue;
  }
  if (creation != OpenExisting) files_[key].content.clear();
  KernelObject object;
  object.file = key;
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

Bool ScriptedSystem::MoveFileExA(const char* from, const char* to, std::uint32_t flags) {
  if (Enter(__func__, std::nullopt, from, to, flags)) return 0;
  const std::string source = scripted::Folded(from);
  const std::string target = scripted::Folded(to);
  const auto moved = files_.find(source);
  const auto replaced = files_.find(target);
  if (moved == files_.end()) return Failed(ErrorFileNotFound);
  if (IsOpenFile(source) || IsOpenFile(target)) return Failed(ErrorSharingViolation);
  if (replaced != files_.end() && !(flags & MovefileReplaceExisting)) return Failed(ErrorAlreadyExists);
  if (replaced != files_.end() && replaced->second.readOnly) return Failed(ErrorAccessDenied);
  ScriptedFile file = std::move(moved->second);
  files_.erase(moved);
  files_[target] = std::move(file);
  return 1;
}

Bool ScriptedSystem::DeleteFileA(const char* name) {
  if (Enter(__func__, std::nullopt, name)) return 0;
  const std::string key = scripted::Folded(name);
  const auto found = files_.find(key);
  if (found == files_.end()) return Failed(ErrorFileNotFound);
  if (found->second.readOnly) return Failed(ErrorAccessDenied);
  if (IsOpenFile(key)) return Failed(ErrorSharingViolation);
  files_.erase(found);
  return 1;
}

std::uint32_t ScriptedSystem::GetFileAttributesA(const char* name) {
  if (Enter(__func__, std::nullopt, name)) return InvalidFileAttributes;
  const auto found = files_.find(scripted::Folded(name));
  if (found == files_.end()) {
    (void)Failed(ErrorFileNotFound);
    return InvalidFileAttributes;
  }
  return found->second.readOnly ? FileAttributeReadonly : FileAttributeNormal;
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
