// Contract cases of files as the save uses them: a new file shared with nobody, what its handle
// and its name say it is, the move through the handle, the removal when the handle is closed,
// and the read-only mark.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/contract/SystemCase.h"

namespace contract {
namespace {

class FileCase : public SystemCase {
 protected:
  sys::KernelHandle CreateNewFile(const char* name) {
    return system().CreateFileA(name, sys::GenericRead | sys::GenericWrite | sys::DeleteAccess, 0,
                                sys::CreateNew, sys::FileAttributeNormal);
  }
  // The name itself opened for no access: a link rather than its target, a folder too.
  sys::KernelHandle OpenName(const char* name) {
    return system().CreateFileA(name, 0, sys::FileShareRead | sys::FileShareWrite | sys::FileShareDelete,
                                sys::OpenExisting,
                                sys::FileFlagOpenReparsePoint | sys::FileFlagBackupSemantics);
  }
  // The volume and the index of the file a handle holds, as one text.
  std::string Identity(sys::KernelHandle file) {
    sys::FileInformation information{};
    if (!system().GetFileInformationByHandle(file, &information)) return "<none>";
    return std::to_string(information.dwVolumeSerialNumber) + ":" +
           std::to_string(information.nFileIndexHigh) + ":" + std::to_string(information.nFileIndexLow);
  }
  bool Rename(sys::KernelHandle file, const char* to, bool replace) {
    sys::FileRenameInformation rename{};
    rename.ReplaceIfExists = replace;
    const auto length = static_cast<std::int32_t>(std::strlen(to));
    EXPECT_EQ(system().MultiByteToWideChar(sys::CpAcp, 0, to, length, rename.FileName, sys::MaxPath), length);
    rename.FileNameLength = static_cast<std::uint32_t>(length) * sizeof(char16_t);
    return system().SetFileInformationByHandle(file, sys::FileRenameInfo, &rename, sizeof rename) != 0;
  }
  void Put(sys::KernelHandle file, const std::string& content) {
    std::uint32_t written = 0;
    EXPECT_TRUE(
        system().WriteFile(file, content.data(), static_cast<std::uint32_t>(content.size()), &written));
    EXPECT_TRUE(system().FlushFileBuffers(file));
  }
};

TEST_F(FileCase, ANewFileSharedWithNobodyStillTellsByItsNameWhatItIs) {
  Write("Contract.txt", "old");
  EXPECT_EQ(CreateNewFile("Contract.txt"), sys::InvalidHandleValue);
  EXPECT_EQ(system().GetLastError(),
            world.Expected(Documented<std::uint32_t>{sys::ErrorFileExists, "CreateFileA"}));
  const sys::KernelHandle fresh = CreateNewFile("Contract.new");
  ASSERT_NE(fresh, sys::InvalidHandleValue);
  EXPECT_EQ(Create("Contract.new", sys::OpenExisting), sys::InvalidHandleValue);
  EXPECT_EQ(system().GetLastError(),
            world.Expected(Documented<std::uint32_t>{sys::ErrorSharingViolation, "CreateFileA"}));
  // CreateFileA, dwDesiredAccess 0: the application "can query certain metadata ... even if
  // GENERIC_READ access would have been denied". GetFileInformationByHandle: the volume serial
  // number and the file index tell whether two handles lead to the same file.
  const sys::KernelHandle named = OpenName("Contract.new");
  ASSERT_NE(named, sys::InvalidHandleValue);
  const sys::KernelHandle other = OpenName("Contract.txt");
  ASSERT_NE(other, sys::InvalidHandleValue);
  EXPECT_NE(Identity(fresh), "<none>");
  EXPECT_EQ(Identity(named), Identity(fresh));
  EXPECT_NE(Identity(other), Identity(fresh));
  for (const sys::KernelHandle handle : {named, other, fresh}) system().CloseHandle(handle);
  EXPECT_EQ(OpenName("Missing.txt"), sys::InvalidHandleValue);
  EXPECT_EQ(system().GetLastError(),
            world.Expected(Documented<std::uint32_t>{sys::ErrorFileNotFound, "CreateFileA"}));
}

TEST_F(FileCase, AMoveThroughTheHandleReplacesTheTargetOnceNothingHoldsItOpen) {
  Write("Contract.txt", "old");
  const sys::KernelHandle fresh = CreateNewFile("Contract.new");
  ASSERT_NE(fresh, sys::InvalidHandleValue);
  Put(fresh, "new");
  // FILE_RENAME_INFO: without ReplaceIfExists "the operation will return an error".
  EXPECT_FALSE(Rename(fresh, "Contract.txt", false));
  world.Observe(Undocumented{"the error of a move onto an existing name"}, system().GetLastError());
  // Windows documents only that a file must be closed before it can be replaced. The program
  // takes access denied or a sharing violation for a holder that lets go in a moment, so the
  // case holds it to one of those.
  const sys::KernelHandle held =
      system().CreateFileA("Contract.txt", sys::GenericRead, sys::FileShareRead | sys::FileShareWrite,
                           sys::OpenExisting, sys::FileAttributeNormal);
  ASSERT_NE(held, sys::InvalidHandleValue);
  EXPECT_FALSE(Rename(fresh, "Contract.txt", true));
  const std::uint32_t error = system().GetLastError();
  world.Observe(Undocumented{"the error of a move onto an open file"}, error);
  EXPECT_TRUE(error == sys::ErrorAccessDenied || error == sys::ErrorSharingViolation) << error;
  system().CloseHandle(held);
  EXPECT_TRUE(Rename(fresh, "Contract.txt", true));
  const sys::KernelHandle named = OpenName("Contract.txt");
  EXPECT_EQ(Identity(named), Identity(fresh));
  system().CloseHandle(named);
  EXPECT_EQ(system().GetFileAttributesA("Contract.new"), sys::InvalidFileAttributes);
  system().CloseHandle(fresh);
  EXPECT_EQ(Read("Contract.txt"), "new");
}

// FILE_DISPOSITION_INFO: DeleteFile set, the file is deleted once its handles are closed.
TEST_F(FileCase, AFileMarkedForRemovalGoesWhenItsHandleIsClosed) {
  const sys::KernelHandle fresh = CreateNewFile("Contract.new");
  ASSERT_NE(fresh, sys::InvalidHandleValue);
  Put(fresh, "new");
  sys::FileDispositionInformation disposition{1};
  EXPECT_TRUE(
      system().SetFileInformationByHandle(fresh, sys::FileDispositionInfo, &disposition, sizeof disposition));
  system().CloseHandle(fresh);
  EXPECT_EQ(system().GetFileAttributesA("Contract.new"), sys::InvalidFileAttributes);
}

TEST_F(FileCase, AReadOnlyFileIsNeitherOpenedForWritingNorReplaced) {
  Write("Contract.txt", "kept");
  world.SetReadOnly("Contract.txt", true);
  EXPECT_EQ(system().GetFileAttributesA("Contract.txt") & sys::FileAttributeReadonly,
            sys::FileAttributeReadonly);
  // File Attribute Constants, FILE_ATTRIBUTE_READONLY: "Applications can read the file, but
  // cannot write to it or delete it."
  const sys::KernelHandle written = Create("Contract.txt", sys::OpenExisting);
  const bool refused = written == sys::InvalidHandleValue;
  if (refused) {
    EXPECT_EQ(system().GetLastError(), sys::ErrorAccessDenied);
  } else {
    system().CloseHandle(written);
  }
  EXPECT_EQ(refused, world.Expected(WineException<bool>{
                         {true, "File Attribute Constants"},
                         !world.IsUnixRoot(),
                         "Wine maps the mark to the file's write permission, which root is never denied"}));
  const sys::KernelHandle fresh = CreateNewFile("Contract.new");
  ASSERT_NE(fresh, sys::InvalidHandleValue);
  Put(fresh, "new");
  const bool replaced = Rename(fresh, "Contract.txt", true);
  system().CloseHandle(fresh);
  EXPECT_EQ(replaced, world.Expected(WineException<bool>{
                          {false, "File Attribute Constants"},
                          true,
                          "Wine replaces it for any user: a rename asks only for the folder's write "
                          "permission, as a Unix rename does"}));
  EXPECT_EQ(Read("Contract.txt"), replaced ? "new" : "kept");
  world.SetReadOnly("Contract.txt", false);
}

}  // namespace
}  // namespace contract
