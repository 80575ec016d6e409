// Contract cases of processes: their times, their termination and a process that has ended;
// and of the tick count the builds pace themselves by.
#include <gtest/gtest.h>

#include <cstdint>

#include "tests/contract/SystemCase.h"

namespace contract {
namespace {

// A long build paces itself by the difference of two reads, taken as elapsed milliseconds:
// the count never goes back between reads (it wraps only after 49.7 days).
TEST_F(SystemCase, TheTickCountNeverGoesBack) {
  std::uint32_t last = system().GetTickCount();
  for (int read = 0; read < 10000; ++read) {
    const std::uint32_t now = system().GetTickCount();
    ASSERT_LT(now - last, 60000u) << "from " << last << " to " << now;
    last = now;
  }
}

TEST_F(SystemCase, ARunningProcessHasNoExitTime) {
  const OtherProgram other = world.StartOther();
  Times times = ProcessTimes(other.process);
  ASSERT_TRUE(times.read);
  EXPECT_NE(sys::Ticks(times.creation), 0u);
  EXPECT_EQ(sys::Ticks(times.exit), 0u);
}

TEST_F(SystemCase, AnEndedProcessStillHeldOpensWithAnExitTimeAndRefusesTermination) {
  const OtherProgram other = world.StartOther();
  world.EndOther(true);
  const Times times = ProcessTimes(other.process);
  ASSERT_TRUE(times.read) << "another holder keeps the process object";
  EXPECT_NE(sys::Ticks(times.exit), 0u);
  const sys::KernelHandle process = system().OpenProcess(sys::ProcessTerminate, 0, other.process);
  ASSERT_NE(process, 0u);
  const sys::Bool ended = system().TerminateProcess(process, 0);
  // TerminateProcess: "After a process has terminated, call to TerminateProcess with open
  // handles to the process fails with ERROR_ACCESS_DENIED (5)".
  EXPECT_EQ(ended != 0,
            world.Expected(WineException<bool>{{false, "TerminateProcess function (processthreadsapi.h)"},
                                               true,
                                               "Wine accepts the termination of a process that has ended"}));
  if (!ended) {
    EXPECT_EQ(system().GetLastError(), sys::ErrorAccessDenied);
  }
  system().CloseHandle(process);
}

TEST_F(SystemCase, AnEndedProcessThatNothingHoldsCannotBeOpened) {
  const OtherProgram other = world.StartOther();
  world.EndOther(false);
  EXPECT_TRUE(world.Eventually([&] {
    const sys::KernelHandle process = system().OpenProcess(sys::ProcessTerminate, 0, other.process);
    if (process) system().CloseHandle(process);
    return process == 0 && system().GetLastError() == sys::ErrorInvalidParameter;
  }));
}

// An ended process takes its threads out of the snapshot and its windows with it.
TEST_F(SystemCase, TerminationEndsTheProcessWithItsThreadsAndWindows) {
  const OtherProgram other = world.StartOther();
  const sys::KernelHandle process = system().OpenProcess(sys::ProcessTerminate, 0, other.process);
  ASSERT_NE(process, 0u);
  EXPECT_TRUE(system().TerminateProcess(process, 0));
  system().CloseHandle(process);
  EXPECT_TRUE(world.Eventually(
      [&] { return !system().IsWindowVisible(other["first"]) && ThreadWindows(other.mainThread).empty(); }));
  const sys::KernelHandle snapshot = system().CreateToolhelp32Snapshot(sys::Th32csSnapThread, 0);
  sys::ThreadEntry entry{};
  entry.dwSize = sizeof entry;
  bool listed = false;
  for (sys::Bool read = system().Thread32First(snapshot, &entry); read;
       read = system().Thread32Next(snapshot, &entry))
    listed = listed || entry.th32OwnerProcessID == other.process;
  system().CloseHandle(snapshot);
  EXPECT_FALSE(listed);
}

// Windows: "If the specified process is the System Idle Process (0x00000000), the function
// fails and the last error code is ERROR_INVALID_PARAMETER. If the specified process is the
// System process or one of the Client Server Run-Time Subsystem (CSRSS) processes, this
// function fails and the last error code is ERROR_ACCESS_DENIED".
TEST_F(SystemCase, TheIdleAndTheSystemProcessDoNotOpen) {
  const auto refusal = [&](sys::ProcessId id) -> std::uint32_t {
    const sys::KernelHandle process = system().OpenProcess(sys::ProcessTerminate, 0, id);
    if (!process) return system().GetLastError();
    system().CloseHandle(process);
    return 0;
  };
  EXPECT_EQ(refusal(sys::SystemIdleProcess),
            world.Expected(Documented<std::uint32_t>{sys::ErrorInvalidParameter,
                                                     "OpenProcess function (processthreadsapi.h)"}));
  EXPECT_EQ(refusal(sys::SystemProcess),
            world.Expected(WineException<std::uint32_t>{
                {sys::ErrorAccessDenied, "OpenProcess function (processthreadsapi.h)"},
                sys::ErrorInvalidParameter,
                "Wine has no System process 4"}));
}

TEST_F(SystemCase, AHandleWithoutTheRightIsRefused) {
  const OtherProgram other = world.StartOther();
  const sys::KernelHandle query = system().OpenProcess(sys::ProcessQueryLimitedInformation, 0, other.process);
  ASSERT_NE(query, 0u);
  EXPECT_FALSE(system().TerminateProcess(query, 0));
  EXPECT_EQ(system().GetLastError(), sys::ErrorAccessDenied);
  system().CloseHandle(query);
  const sys::KernelHandle terminate = system().OpenProcess(sys::ProcessTerminate, 0, other.process);
  sys::FileTime a{}, b{}, c{}, d{};
  EXPECT_FALSE(system().GetProcessTimes(terminate, &a, &b, &c, &d));
  EXPECT_EQ(system().GetLastError(), sys::ErrorAccessDenied);
  system().CloseHandle(terminate);
}

}  // namespace
}  // namespace contract
