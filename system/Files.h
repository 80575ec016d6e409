// Files by name: opening, reading, writing, replacing and deleting them.
#pragma once

#include "system/Kernel.h"

namespace sys {

constexpr std::uint32_t GenericRead = 0x80000000u;
constexpr std::uint32_t GenericWrite = 0x40000000u;
constexpr std::uint32_t FileShareRead = 0x00000001u;
constexpr std::uint32_t CreateAlways = 2;
constexpr std::uint32_t OpenExisting = 3;
constexpr std::uint32_t FileAttributeReadonly = 0x00000001u;
constexpr std::uint32_t FileAttributeNormal = 0x00000080u;
constexpr std::uint32_t InvalidFileAttributes = 0xFFFFFFFFu;
constexpr std::uint32_t MovefileReplaceExisting = 0x00000001u;
constexpr std::uint32_t MovefileWriteThrough = 0x00000008u;

// CreateFileA takes no security attributes and no template file; GetFileAttributesA answers
// InvalidFileAttributes when there is no such file.
#define SYS_FILE_CALLS(X)                                                                               \
  X(KernelHandle, CreateFileA,                                                                          \
    (const char* name, std::uint32_t access, std::uint32_t share, std::uint32_t creation,               \
     std::uint32_t attributes),                                                                         \
    (name, access, share, creation, attributes))                                                        \
  X(Bool, ReadFile, (KernelHandle file, void* buffer, std::uint32_t size, std::uint32_t* read),         \
    (file, buffer, size, read))                                                                         \
  X(Bool, WriteFile, (KernelHandle file, const void* data, std::uint32_t size, std::uint32_t* written), \
    (file, data, size, written))                                                                        \
  X(Bool, MoveFileExA, (const char* from, const char* to, std::uint32_t flags), (from, to, flags))      \
  X(Bool, DeleteFileA, (const char* name), (name))                                                      \
  X(std::uint32_t, GetFileAttributesA, (const char* name), (name))

class IFiles : public virtual IKernel {
 public:
  SYS_FILE_CALLS(SYS_DECLARE_CALL)

 protected:
  ~IFiles() = default;
};

IFiles& Files();  // the process-wide system's

}  // namespace sys
