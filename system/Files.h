// Files by name: opening, reading, writing, replacing and deleting them.
#pragma once

#include "system/Kernel.h"

namespace sys {

constexpr std::uint32_t GenericRead = 0x80000000u;
constexpr std::uint32_t GenericWrite = 0x40000000u;
constexpr std::uint32_t FileShareRead = 0x00000001u;
constexpr std::uint32_t CreateNew = 1;  // fails with ErrorFileExists when the name is taken
constexpr std::uint32_t CreateAlways = 2;
constexpr std::uint32_t OpenExisting = 3;
constexpr std::uint32_t FileAttributeReadonly = 0x00000001u;
constexpr std::uint32_t FileAttributeNormal = 0x00000080u;
constexpr std::uint32_t InvalidFileAttributes = 0xFFFFFFFFu;
constexpr std::uint32_t MovefileReplaceExisting = 0x00000001u;
constexpr std::uint32_t MovefileWriteThrough = 0x00000008u;

class IFiles : public virtual IKernel {
 public:
  // No security attributes and no template file.
  virtual KernelHandle CreateFileA(const char* name, std::uint32_t access, std::uint32_t share,
                                   std::uint32_t creation, std::uint32_t attributes) = 0;
  virtual Bool ReadFile(KernelHandle file, void* buffer, std::uint32_t size, std::uint32_t* read) = 0;
  virtual Bool WriteFile(KernelHandle file, const void* data, std::uint32_t size, std::uint32_t* written) = 0;
  virtual Bool MoveFileExA(const char* from, const char* to, std::uint32_t flags) = 0;
  virtual Bool DeleteFileA(const char* name) = 0;
  // InvalidFileAttributes when there is no such file.
  virtual std::uint32_t GetFileAttributesA(const char* name) = 0;

 protected:
  ~IFiles() = default;
};

}  // namespace sys
