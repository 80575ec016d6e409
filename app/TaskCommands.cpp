// The context-menu commands.
#include "app/TaskCommands.h"

#include <stdexcept>
#include <string>

#include "app/NodePictures.h"
#include "app/NodeRecords.h"
#include "system/DecimalText.h"
#include "system/ErrorText.h"
#include "system/OwnedHandle.h"

namespace {

[[noreturn]] void CannotEnd(sys::ProcessId process, const std::string& reason) {
  throw std::runtime_error("Cannot end process " + sys::DecimalText(process) + ": " + reason);
}

[[noreturn]] void CannotEndForLastError(sys::IProcesses& processes, sys::ProcessId process) {
  CannotEnd(process, sys::LastErrorText(processes));
}

constexpr char Ended[] = "The process has already ended.";

// A running process has no exit time.
bool HasEnded(sys::IProcesses& processes, sys::KernelHandle process) {
  sys::FileTime created{}, exited{}, kernel{}, user{};
  return processes.GetProcessTimes(process, &created, &exited, &kernel, &user) && sys::Ticks(exited) != 0;
}

void EndProcess(sys::IProcesses& processes, const Myprocessw& record) {
  // The snapshot lists the processors' idle threads under process 0, which is no program.
  if (record.Proces == sys::SystemIdleProcess)
    CannotEnd(record.Proces,
              "The System Idle Process stands for the processors' unused time and cannot be ended.");
  sys::OwnedHandle process(
      processes,
      processes.OpenProcess(sys::ProcessTerminate | sys::ProcessQueryLimitedInformation, 0, record.Proces));
  if (!process.IsOpen()) {
    // The snapshot saw the process, so an id that names nothing now is one that has ended.
    if (processes.GetLastError() == sys::ErrorInvalidParameter) CannotEnd(record.Proces, Ended);
    CannotEndForLastError(processes, record.Proces);
  }
  sys::FileTime created{}, exited{}, kernel{}, user{};
  if (!processes.GetProcessTimes(process.Get(), &created, &exited, &kernel, &user))
    CannotEndForLastError(processes, record.Proces);
  // Every process of the snapshot was created before the time read ahead of it; one created at
  // that time or later may have taken the number since, even within the same clock tick.
  if (sys::Ticks(created) >= sys::Ticks(record.SnapshotTime))
    CannotEnd(record.Proces,
              "A process was started under this number at the time of the snapshot or since; it may be "
              "another program.");
  // Some systems still open an ended process, and accept its termination, while a handle
  // elsewhere keeps it.
  if (sys::Ticks(exited) != 0) CannotEnd(record.Proces, Ended);
  if (!processes.TerminateProcess(process.Get(), 0)) {
    // A process that ended since its times were read refuses the termination with "Access is
    // denied.", which is not the reason.
    const std::uint32_t refusal = processes.GetLastError();
    if (HasEnded(processes, process.Get())) CannotEnd(record.Proces, Ended);
    CannotEnd(record.Proces, sys::SystemErrorText(processes, refusal));
  }
}

}  // namespace

void EndSelectedProcess(sys::IProcesses& processes, gui::TTreeView& tree) {
  gui::TTreeNode* node = tree.Selected();
  if (!node || node->StateIndex() != NodeKind::Process || !node->Data()) return;
  EndProcess(processes, static_cast<const Myprocessw&>(*node->Data()));
  // The selected picture stays, so the marker shows once another node is selected.
  node->SetImageIndex(NodePicture::EndedProcess);
}

void ShowSelectedWindow(sys::IWindowManager& windows, sys::IProcesses& processes, const gui::TTreeView& tree,
                        std::initializer_list<std::int32_t> states) {
  const gui::TTreeNode* node = tree.Selected();
  if (!node || node->StateIndex() != NodeKind::Window || !node->Data()) return;
  const sys::Hwnd window = static_cast<const MyWindW&>(*node->Data()).Handle;
  // For a window of this program's thread the call answers, as ShowWindow does, whether the
  // window was visible, so its 0 tells nothing; another program's window answers 0 only when
  // the system refused the change, and the last error says why.
  const auto* thread = dynamic_cast<const ThreadRecord*>(node->Parent() ? node->Parent()->Data() : nullptr);
  const bool ofThisProgram = thread && thread->Entry.th32OwnerProcessID == processes.GetCurrentProcessId();
  // The window's program may have stopped reading its messages: the change is asked for, not
  // waited for.
  for (std::int32_t state : states) {
    processes.SetLastError(0);
    if (windows.ShowWindowAsync(window, state) || ofThisProgram) continue;
    const std::uint32_t refusal = processes.GetLastError();
    if (refusal != 0)
      throw std::runtime_error("Cannot change window " + sys::DecimalText(window) + ": " +
                               sys::SystemErrorText(processes, refusal));
  }
}
