// Contract cases of files as the save uses them: sharing, creation, moves and the read-only mark.
#include <gtest/gtest.h>

#include <string>

#include "tests/contract/SystemCase.h"

namespace contract {
namespace {

TEST_F(SystemCase, AFileOpenedWithoutSharingCannotBeOpenedAgain) {
  const sys::KernelHandle first = Create("Contract.txt", sys::CreateAlways);
  ASSERT_NE(first, sys::InvalidHandleValue);
  EXPECT_EQ(Create("Contract.txt", sys::CreateAlways), sys::InvalidHandleValue);
  EXPECT_EQ(system().GetLastError(), sys::ErrorSharingViolation);
  system().CloseHandle(first);
}

TEST_F(SystemCase, ANewFileIsNotCreatedOverAnExistingOne) {
  Write("Contract.txt", "old");
  EXPECT_EQ(Create("Contract.txt", sys::CreateNew), sys::InvalidHandleValue);
  EXPECT_EQ(system().GetLastError(), sys::ErrorFileExists);
  const sys::KernelHandle fresh = Create("Contract.new", sys::CreateNew);
  EXPECT_NE(fresh, sys::InvalidHandleValue);
  system().CloseHandle(fresh);
  EXPECT_EQ(Read("Contract.txt"), "old");
}

TEST_F(SystemCase, MovesRefuseAMissingSourceAnExistingTargetWithoutTheFlagAndAnOpenTarget) {
  EXPECT_FALSE(system().MoveFileExA("Missing.txt", "Contract.txt", sys::MovefileReplaceExisting));
  EXPECT_EQ(system().GetLastError(), sys::ErrorFileNotFound);
  Write("Contract.txt", "old");
  Write("Contract.new", "new");
  EXPECT_FALSE(system().MoveFileExA("Contract.new", "Contract.txt", 0));
  EXPECT_EQ(system().GetLastError(), sys::ErrorAlreadyExists);
  // Windows documents only that a file must be closed before it can be moved or replaced.
  const sys::KernelHandle open = Create("Contract.txt", sys::OpenExisting);
  EXPECT_FALSE(system().MoveFileExA("Contract.new", "Contract.txt", sys::MovefileReplaceExisting));
  const std::uint32_t error = system().GetLastError();
  EXPECT_TRUE(error == sys::ErrorSharingViolation || error == sys::ErrorAccessDenied) << error;
  system().CloseHandle(open);
  EXPECT_EQ(Read("Contract.txt"), "old");
  EXPECT_TRUE(system().MoveFileExA("Contract.new", "Contract.txt",
                                   sys::MovefileReplaceExisting | sys::MovefileWriteThrough));
  EXPECT_EQ(Read("Contract.txt"), "new");
  EXPECT_EQ(system().GetFileAttributesA("Contract.new"), sys::InvalidFileAttributes);
}

TEST_F(SystemCase, AReadOnlyFileIsNeitherOpenedForWritingNorReplacedNorDeleted) {
  Write("Contract.txt", "kept");
  Write("Contract.new", "new");
  world.SetReadOnly("Contract.txt", true);
  EXPECT_EQ(system().GetFileAttributesA("Contract.txt") & sys::FileAttributeReadonly,
            sys::FileAttributeReadonly);
  // File Attribute Constants, FILE_ATTRIBUTE_READONLY: "Applications can read the file, but
  // cannot write to it or delete it." DeleteFileA: "If an application attempts to delete a
  // file that is read-only, the function fails with ERROR_ACCESS_DENIED."
  EXPECT_FALSE(system().DeleteFileA("Contract.txt"));
  EXPECT_EQ(system().GetLastError(), sys::ErrorAccessDenied);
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
  const bool replaced =
      system().MoveFileExA("Contract.new", "Contract.txt", sys::MovefileReplaceExisting) != 0;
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
