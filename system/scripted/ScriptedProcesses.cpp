// The scripted system's processes: opening, ending and dating them; an ended process takes its
// threads and destroys their windows.
#include <algorithm>

#include "system/scripted/ScriptedSystem.h"

namespace sys {
namespace {

constexpr std::uint32_t ProcessQueryInformation = 0x0400;

}  // namespace

ProcessId ScriptedSystem::GetCurrentProcessId() {
  (void)Enter(__func__, std::nullopt);
  return currentProcess_;
}

// Windows: OpenProcess on the System Idle Process fails with ERROR_INVALID_PARAMETER; on the
// System process and CSRSS it fails with ERROR_ACCESS_DENIED, as it does for more than a query
// on an elevated or protected process.
KernelHandle ScriptedSystem::OpenProcess(std::uint32_t access, Bool inherit, ProcessId process) {
  if (Enter(__func__, process, access, inherit, process)) return 0;
  if (process == SystemIdleProcess) return Failed(ErrorInvalidParameter);
  const auto found = processes_.find(process);
  if (found == processes_.end()) return Failed(ErrorInvalidParameter);
  CountCall(process);
  const ScriptedProcess& opened = found->second;
  if (!(opened.running || opened.objectRemains)) return Failed(ErrorInvalidParameter);
  const bool aboveCaller = process == SystemProcess || opened.elevated;
  if (aboveCaller && (access & ~ProcessQueryLimitedInformation)) return Failed(ErrorAccessDenied);
  KernelObject object;
  object.process = process;
  object.access = access;
  return OpenHandle(std::move(object));
}

void ScriptedSystem::CountCall(ProcessId id) {
  ScriptedProcess& process = processes_.at(id);
  if (process.endsAfterCalls > 0) {
    --process.endsAfterCalls;
  } else if (process.endsAfterCalls == 0) {
    process.endsAfterCalls = -1;
    if (process.running) EndProcess(id, 0);
  }
}

void ScriptedSystem::EndProcess(ProcessId id, std::uint32_t exitCode) {
  ScriptedProcess& process = processes_.at(id);
  process.running = false;
  process.exitCode = exitCode;
  process.exit = {now_.dwLowDateTime | 1, now_.dwHighDateTime};  // never the 0 of a running process
  for (const ScriptedThread& thread : threads_)
    if (thread.process == id)
      zOrder_.ForEachOfThread(thread.id, [](Hwnd, ScriptedWindow& window) { window.destroyed = true; });
  threads_.erase(std::remove_if(threads_.begin(), threads_.end(),
                                [id](const ScriptedThread& thread) { return thread.process == id; }),
                 threads_.end());
}

Bool ScriptedSystem::TerminateProcess(KernelHandle process, std::uint32_t exitCode) {
  if (Enter(__func__, process, process, exitCode)) return 0;
  const KernelObject* object = FindHandle(process);
  if (!object || !object->process) return Failed(ErrorInvalidHandle);
  CountCall(*object->process);
  if (!(object->access & ProcessTerminate)) return Failed(ErrorAccessDenied);
  // Windows refuses to end a process that has ended, though a handle still holds it.
  if (!processes_.at(*object->process).running) return Failed(ErrorAccessDenied);
  EndProcess(*object->process, exitCode);
  return 1;
}

Bool ScriptedSystem::GetProcessTimes(KernelHandle process, FileTime* creation, FileTime* exit,
                                     FileTime* kernel, FileTime* user) {
  if (Enter(__func__, process, process)) return 0;
  const KernelObject* object = FindHandle(process);
  if (!object || !object->process) return Failed(ErrorInvalidHandle);
  CountCall(*object->process);
  if (!(object->access & (ProcessQueryLimitedInformation | ProcessQueryInformation)))
    return Failed(ErrorAccessDenied);
  if (!creation || !exit || !kernel || !user) return Failed(ErrorInvalidParameter);
  const ScriptedProcess& found = processes_.at(*object->process);
  *creation = found.creation;
  *exit = found.running ? FileTime{} : found.exit;
  *kernel = *user = FileTime{};
  return 1;
}

void ScriptedSystem::GetSystemTimeAsFileTime(FileTime* now) {
  (void)Enter(__func__, std::nullopt);
  *now = now_;
}

void ScriptedSystem::Sleep(std::uint32_t milliseconds) {
  (void)Enter(__func__, std::nullopt, milliseconds);
  const std::uint64_t later = Now() + std::uint64_t{milliseconds} * 10000;
  now_ = {static_cast<std::uint32_t>(later), static_cast<std::uint32_t>(later >> 32)};
}

std::uint32_t ScriptedSystem::GetTickCount() {
  const std::uint32_t now = tickCount_;
  tickCount_ += tickStep_;
  return now;
}

}  // namespace sys
