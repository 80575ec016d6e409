// Files by name and by handle: opening, reading, writing, naming what an open file is, and
// renaming or removing the file an open handle holds.
#pragma once

#include "system/Clock.h"
#include "system/Kernel.h"

namespace sys {

constexpr std::uint32_t GenericRead = 0x80000000u;
constexpr std::uint32_t GenericWrite = 0x40000000u;
constexpr std::uint32_t DeleteAccess = 0x00010000u;  // DELETE: the handle may rename or remove its file
constexpr std::uint32_t FileShareRead = 0x00000001u;
constexpr std::uint32_t FileShareWrite = 0x00000002u;
constexpr std::uint32_t FileShareDelete = 0x00000004u;
constexpr std::uint32_t CreateNew = 1;  // fails with ErrorFileExists when the name is taken
constexpr std::uint32_t CreateAlways = 2;
constexpr std::uint32_t OpenExisting = 3;
constexpr std::uint32_t FileAttributeReadonly = 0x00000001u;
constexpr std::uint32_t FileAttributeDirectory = 0x00000010u;
constexpr std::uint32_t FileAttributeNormal = 0x00000080u;
constexpr std::uint32_t FileFlagOpenReparsePoint = 0x00200000u;  // a link itself, not what it names
constexpr std::uint32_t FileFlagBackupSemantics = 0x02000000u;   // a folder opens too
constexpr std::uint32_t InvalidFileAttributes = 0xFFFFFFFFu;
constexpr std::uint32_t CpAcp = 0;  // the ANSI code page

// BY_HANDLE_FILE_INFORMATION. A volume's serial number and the file index name one file on
// one system, whatever names it has.
struct FileInformation {
  std::uint32_t dwFileAttributes;
  FileTime ftCreationTime;
  FileTime ftLastAccessTime;
  FileTime ftLastWriteTime;
  std::uint32_t dwVolumeSerialNumber;
  std::uint32_t nFileSizeHigh;
  std::uint32_t nFileSizeLow;
  std::uint32_t nNumberOfLinks;
  std::uint32_t nFileIndexHigh;
  std::uint32_t nFileIndexLow;
};

// The classes of SetFileInformationByHandle that the program uses, with their records.
constexpr std::uint32_t FileRenameInfo = 3;
constexpr std::uint32_t FileDispositionInfo = 4;
constexpr std::uint32_t MaxPath = 260;

// FILE_RENAME_INFO with room for a name of MaxPath characters. FileNameLength counts the
// name's bytes without its terminating NUL.
struct FileRenameInformation {
  std::uint32_t ReplaceIfExists;  // the union of the BOOLEAN and the flags of the Ex class
  KernelHandle RootDirectory;
  std::uint32_t FileNameLength;
  char16_t FileName[MaxPath + 1];
};

// FILE_DISPOSITION_INFO: DeleteFile set, the file goes when its last handle is closed.
struct FileDispositionInformation {
  std::uint8_t DeleteFile;
};

class IFiles : public virtual IKernel {
 public:
  // No security attributes and no template file; `attributes` carries the flags too.
  virtual KernelHandle CreateFileA(const char* name, std::uint32_t access, std::uint32_t share,
                                   std::uint32_t creation, std::uint32_t attributes) = 0;
  virtual Bool ReadFile(KernelHandle file, void* buffer, std::uint32_t size, std::uint32_t* read) = 0;
  virtual Bool WriteFile(KernelHandle file, const void* data, std::uint32_t size, std::uint32_t* written) = 0;
  virtual Bool FlushFileBuffers(KernelHandle file) = 0;
  virtual Bool GetFileInformationByHandle(KernelHandle file, FileInformation* information) = 0;
  virtual Bool SetFileInformationByHandle(KernelHandle file, std::uint32_t informationClass,
                                          void* information, std::uint32_t size) = 0;
  // InvalidFileAttributes when there is no such file.
  virtual std::uint32_t GetFileAttributesA(const char* name) = 0;
  // The UTF-16 form of a name; the number of characters written, 0 on failure.
  virtual std::int32_t MultiByteToWideChar(std::uint32_t codePage, std::uint32_t flags, const char* text,
                                           std::int32_t length, char16_t* wide, std::int32_t wideLength) = 0;

 protected:
  ~IFiles() = default;
};

}  // namespace sys
