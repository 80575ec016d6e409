// The scripted system: describing the model, recording calls, failure rules, and the kernel32
// calls (thread snapshots, processes, handles, atoms).
#include "system/scripted/ScriptedSystem.h"

#include <algorithm>
#include <stdexcept>

namespace sys {
namespace {

const char* const kCallNames[] = {SYS_SYSTEM_CALLS(SYS_CALL_NAME)};

constexpr std::uint32_t kProcessQueryInformation = 0x0400;
constexpr Atom kNoAtom = 0;

}  // namespace

bool FailureRule::Strikes(const std::string& call, std::optional<std::uint32_t> subject) {
  if (call != call_ || (subject_ && subject != subject_)) return false;
  ++seen_;
  return occurrence_ == 0 || seen_ == occurrence_;
}

ScriptedThread& ScriptedSystem::AddThread(ThreadId id, ProcessId process, std::uint32_t usage) {
  processes_.try_emplace(process);
  return threads_.emplace_back(ScriptedThread{id, process, usage});
}

void ScriptedSystem::RemoveThread(ThreadId id) {
  threads_.erase(std::remove_if(threads_.begin(), threads_.end(), [id](const ScriptedThread& thread) { return thread.id == id; }),
                 threads_.end());
}

ScriptedWindow& ScriptedSystem::AddWindow(Hwnd handle, ThreadId thread) {
  const auto [placed, added] = windows_.try_emplace(handle);
  if (!added) throw std::invalid_argument("window " + std::to_string(handle) + " exists already");
  placed->second.thread = thread;
  windowsByThread_[thread].push_back(handle);
  zOrder_.push_front(handle);
  return placed->second;
}

ScriptedProcess& ScriptedSystem::AddProcess(ProcessId id) { return processes_[id]; }

FailureRule& ScriptedSystem::Fail(const std::string& call) {
  if (std::find(std::begin(kCallNames), std::end(kCallNames), call) == std::end(kCallNames))
    throw std::invalid_argument("no system call is named " + call);
  return rules_.emplace_back(call);
}

std::vector<std::string> ScriptedSystem::CallsNamed(const std::string& name) const {
  std::vector<std::string> named;
  const std::string prefix = name + '(';
  for (const std::string& call : calls_)
    if (call.compare(0, prefix.size(), prefix) == 0) named.push_back(call);
  return named;
}

int ScriptedSystem::AtomReferences(const std::string& name) const {
  const auto found = atoms_.find(scripted::Folded(name.c_str()));
  return found == atoms_.end() ? 0 : found->second.references;
}

Bool ScriptedSystem::Failed(std::uint32_t error) {
  lastError_ = error;
  return 0;
}

ScriptedSystem::KernelObject* ScriptedSystem::FindHandle(KernelHandle handle) {
  const auto found = handles_.find(handle);
  if (found != handles_.end()) return &found->second;
  Failed(ErrorInvalidHandle);
  return nullptr;
}

KernelHandle ScriptedSystem::OpenHandle(KernelObject object) {
  lastHandle_ += 4;  // handle values step by four, as the real ones do
  handles_.emplace(lastHandle_, std::move(object));
  return lastHandle_;
}

KernelHandle ScriptedSystem::CreateToolhelp32Snapshot(std::uint32_t flags, ProcessId process) {
  if (Enter("CreateToolhelp32Snapshot", std::nullopt, flags, process)) return InvalidHandleValue;
  KernelObject snapshot;
  if (flags & Th32csSnapThread)
    for (const ScriptedThread& thread : threads_)
      snapshot.threads.push_back(ThreadEntry{sizeof(ThreadEntry), thread.usage, thread.id, thread.process, 8, 0, 0});
  return OpenHandle(std::move(snapshot));
}

Bool ScriptedSystem::ReadEntry(KernelHandle snapshot, ThreadEntry* entry, bool first) {
  KernelObject* object = FindHandle(snapshot);
  if (!object || object->process) return Failed(ErrorInvalidHandle);
  if (!entry || entry->dwSize < sizeof(ThreadEntry)) return Failed(ErrorBadLength);
  if (first) object->next = 0;
  if (object->next >= object->threads.size()) return Failed(ErrorNoMoreFiles);
  *entry = object->threads[object->next++];
  return 1;
}

Bool ScriptedSystem::Thread32First(KernelHandle snapshot, ThreadEntry* entry) {
  if (Enter("Thread32First", snapshot, snapshot, entry ? entry->dwSize : 0)) return 0;
  return ReadEntry(snapshot, entry, true);
}

Bool ScriptedSystem::Thread32Next(KernelHandle snapshot, ThreadEntry* entry) {
  if (Enter("Thread32Next", snapshot, snapshot, entry ? entry->dwSize : 0)) return 0;
  return ReadEntry(snapshot, entry, false);
}

Bool ScriptedSystem::CloseHandle(KernelHandle handle) {
  if (Enter("CloseHandle", handle, handle) || !FindHandle(handle)) return 0;
  handles_.erase(handle);
  return 1;
}

KernelHandle ScriptedSystem::OpenProcess(std::uint32_t access, Bool inherit, ProcessId process) {
  if (Enter("OpenProcess", process, access, inherit, process)) return 0;
  const auto found = processes_.find(process);
  if (found == processes_.end() || !(found->second.running || found->second.objectRemains))
    return Failed(ErrorInvalidParameter);
  KernelObject object;
  object.process = process;
  object.access = access;
  return OpenHandle(std::move(object));
}

void ScriptedSystem::EndProcess(ProcessId id, std::uint32_t exitCode) {
  ScriptedProcess& process = processes_.at(id);
  process.running = false;
  process.exitCode = exitCode;
  process.exit = {now_.dwLowDateTime | 1, now_.dwHighDateTime};  // never the 0 of a running process
  for (auto& [handle, window] : windows_) {
    const bool ownThread = std::any_of(threads_.begin(), threads_.end(), [&](const ScriptedThread& thread) {
      return thread.id == window.thread && thread.process == id;
    });
    if (ownThread) window.destroyed = true;
  }
  threads_.erase(std::remove_if(threads_.begin(), threads_.end(),
                                [id](const ScriptedThread& thread) { return thread.process == id; }),
                 threads_.end());
}

Bool ScriptedSystem::TerminateProcess(KernelHandle process, std::uint32_t exitCode) {
  if (Enter("TerminateProcess", process, process, exitCode)) return 0;
  const KernelObject* object = FindHandle(process);
  if (!object || !object->process) return Failed(ErrorInvalidHandle);
  if (!(object->access & ProcessTerminate)) return Failed(ErrorAccessDenied);
  if (processes_.at(*object->process).running) EndProcess(*object->process, exitCode);
  return 1;
}

Bool ScriptedSystem::GetProcessTimes(KernelHandle process, FileTime* creation, FileTime* exit,
                                     FileTime* kernel, FileTime* user) {
  if (Enter("GetProcessTimes", process, process)) return 0;
  const KernelObject* object = FindHandle(process);
  if (!object || !object->process) return Failed(ErrorInvalidHandle);
  if (!(object->access & (ProcessQueryLimitedInformation | kProcessQueryInformation)))
    return Failed(ErrorAccessDenied);
  if (!creation || !exit || !kernel || !user) return Failed(ErrorInvalidParameter);
  const ScriptedProcess& found = processes_.at(*object->process);
  *creation = found.creation;
  *exit = found.running ? FileTime{} : found.exit;
  *kernel = *user = FileTime{};
  return 1;
}

void ScriptedSystem::GetSystemTimeAsFileTime(FileTime* now) {
  (void)Enter("GetSystemTimeAsFileTime", std::nullopt);
  *now = now_;
}

std::uint32_t ScriptedSystem::GetLastError() {
  (void)Enter("GetLastError", std::nullopt);
  return lastError_;
}

Atom ScriptedSystem::GlobalFindAtomA(const char* name) {
  if (Enter("GlobalFindAtomA", std::nullopt, name)) return kNoAtom;
  const auto found = atoms_.find(scripted::Folded(name));
  return found == atoms_.end() ? kNoAtom : found->second.atom;
}

Atom ScriptedSystem::GlobalAddAtomA(const char* name) {
  if (Enter("GlobalAddAtomA", std::nullopt, name)) return kNoAtom;
  const auto [entry, added] = atoms_.try_emplace(scripted::Folded(name), AtomEntry{kNoAtom, 0});
  if (added) entry->second.atom = ++lastAtom_;
  ++entry->second.references;
  return entry->second.atom;
}

Atom ScriptedSystem::GlobalDeleteAtom(Atom atom) {
  if (Enter("GlobalDeleteAtom", atom, atom)) return atom;
  const auto found = std::find_if(atoms_.begin(), atoms_.end(), [atom](const auto& named) {
    return named.second.atom == atom;
  });
  if (found == atoms_.end()) {
    Failed(ErrorInvalidHandle);
    return atom;
  }
  if (--found->second.references == 0) atoms_.erase(found);
  return kNoAtom;
}

}  // namespace sys
