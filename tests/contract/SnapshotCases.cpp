// Contract cases of thread snapshots through ToolHelp.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/contract/SystemCase.h"

namespace contract {
namespace {

TEST_F(SystemCase, ASnapshotListsEveryThreadWithUsageZeroAndEndsWithError18) {
  const sys::KernelHandle before = system().CreateToolhelp32Snapshot(sys::Th32csSnapThread, 0);
  const OtherProgram other = world.StartOther();
  const sys::KernelHandle snapshot = system().CreateToolhelp32Snapshot(sys::Th32csSnapThread, 0);
  ASSERT_NE(snapshot, sys::InvalidHandleValue);
  std::vector<sys::ThreadId> own;
  std::vector<std::uint32_t> usages;
  sys::ThreadEntry entry{};
  entry.dwSize = sizeof entry;
  for (sys::Bool read = system().Thread32First(snapshot, &entry); read;
       read = system().Thread32Next(snapshot, &entry)) {
    if (entry.th32OwnerProcessID == other.process) own.push_back(entry.th32ThreadID);
    usages.push_back(entry.cntUsage);
    EXPECT_EQ(entry.dwSize, 28u);
  }
  // Thread32Next: "The ERROR_NO_MORE_FILES error value is returned by the GetLastError
  // function if no threads exist or the snapshot does not contain thread information."
  const Documented<std::uint32_t> end{sys::ErrorNoMoreFiles, "Thread32Next function (tlhelp32.h)"};
  EXPECT_EQ(system().GetLastError(), world.Expected(end));
  EXPECT_FALSE(system().Thread32Next(snapshot, &entry)) << "the end stays the end";
  EXPECT_EQ(system().GetLastError(), world.Expected(end));
  std::sort(own.begin(), own.end());
  std::vector<sys::ThreadId> expected{other.mainThread, other.hungThread};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(own, expected);
  // THREADENTRY32, cntUsage: "This member is no longer used and is always set to zero."
  const std::uint32_t unused =
      world.Expected(Documented<std::uint32_t>{0, "THREADENTRY32 structure (tlhelp32.h)"});
  EXPECT_TRUE(
      std::all_of(usages.begin(), usages.end(), [&](std::uint32_t usage) { return usage == unused; }));
  EXPECT_TRUE(system().CloseHandle(snapshot));
  EXPECT_FALSE(system().CloseHandle(snapshot)) << "closed once";
  world.Observe(Undocumented{"CloseHandle's error for a closed handle"}, system().GetLastError());

  bool listedLater = false;  // a snapshot holds the threads of the moment it was taken
  for (sys::Bool read = system().Thread32First(before, &entry); read;
       read = system().Thread32Next(before, &entry))
    listedLater = listedLater || entry.th32OwnerProcessID == other.process;
  EXPECT_FALSE(listedLater) << "the other program started after the snapshot";
  system().CloseHandle(before);
}

TEST_F(SystemCase, AnEntryWithAShortSizeIsNotRead) {
  world.StartOther();
  const sys::KernelHandle snapshot = system().CreateToolhelp32Snapshot(sys::Th32csSnapThread, 0);
  sys::ThreadEntry entry{};
  // Thread32First asks for dwSize to be set to the structure's size and names no error for a
  // short one: the call fails, whatever code it leaves.
  for (std::uint32_t size : {0u, std::uint32_t{sizeof entry - 1}}) {
    entry.dwSize = size;
    EXPECT_FALSE(system().Thread32First(snapshot, &entry)) << size;
    world.Observe(Undocumented{"Thread32First's error for a short dwSize"}, system().GetLastError());
  }
  entry.dwSize = sizeof entry;
  EXPECT_TRUE(system().Thread32First(snapshot, &entry));
  system().CloseHandle(snapshot);
}

}  // namespace
}  // namespace contract
