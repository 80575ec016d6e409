// The context-menu commands.
#include "app/TaskCommands.h"

#include <stdexcept>
#include <string>

#include "app/NodePictures.h"
#include "app/NodeRecords.h"
#include "system/DecimalText.h"
#include "system/OwnedHandle.h"
#include "system/ErrorText.h"

namespace {

[[noreturn]] void CannotEnd(sys::ProcessId process, const std::string& reason) {
  throw std::runtime_error("Cannot end process " + sys::DecimalText(process) + ": " + reason);
}

[[noreturn]] void CannotEndForLastError(sys::IProcesses& processes, sys::ProcessId process) {
  CannotEnd(process, sys::LastErrorText(processes));
}

constexpr char Ended[] = "The process has already ended.";

void EndProcess(sys::IProcesses& processes, const Myprocessw& record) {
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
  // elsewhere keeps it; a running process has no exit time.
  if (sys::Ticks(exited) != 0) CannotEnd(record.Proces, Ended);
  if (!processes.TerminateProcess(process.Get(), 0)) CannotEndForLastError(processes, record.Proces);
}

}  // namespace

void EndSelectedProcess(sys::IProcesses& processes, gui::TTreeView& tree) {
  gui::TTreeNode* node = tree.Selected();
  if (!node || node->StateIndex() != NodeKind::Process || !node->Data()) return;
  EndProcess(processes, static_cast<const Myprocessw&>(*node->Data()));
  // The selected picture stays, so the marker shows once another node is selected.
  node->SetImageIndex(NodePicture::EndedProcess);
}

void ShowSelectedWindow(sys::IWindowManager& windows, const gui::TTreeView& tree,
                        std::initializer_list<std::int32_t> states) {
  const gui::TTreeNode* node = tree.Selected();
  if (!node || node->StateIndex() != NodeKind::Window || !node->Data()) return;
  const sys::Hwnd window = static_cast<const MyWindW&>(*node->Data()).Handle;
  // The window belongs to another program, which may have stopped reading its messages.
  for (std::int32_t state : states) windows.ShowWindowAsync(window, state);
}
