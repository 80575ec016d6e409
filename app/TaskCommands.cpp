// The context-menu commands.
#include "app/TaskCommands.h"

#include <stdexcept>
#include <string>

#include "app/NodeRecords.h"
#include "system/DecimalText.h"
#include "system/OwnedHandle.h"
#include "system/WholeFile.h"

namespace {

std::uint64_t Ticks(const sys::FileTime& time) {
  return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

[[noreturn]] void CannotEnd(sys::ProcessId process, const std::string& reason) {
  throw std::runtime_error("Cannot end process " + sys::DecimalText(process) + ": " + reason);
}

[[noreturn]] void CannotEndForLastError(sys::ProcessId process) {
  CannotEnd(process, sys::SystemErrorText(sys::System().GetLastError()));
}

void EndProcess(const Myprocessw& record) {
  sys::ISystem& system = sys::System();
  sys::OwnedHandle process(
      system.OpenProcess(sys::ProcessTerminate | sys::ProcessQueryLimitedInformation, 0, record.Proces));
  if (!process.IsOpen()) CannotEndForLastError(record.Proces);
  sys::FileTime created{}, exited{}, kernel{}, user{};
  if (!system.GetProcessTimes(process.Get(), &created, &exited, &kernel, &user))
    CannotEndForLastError(record.Proces);
  if (Ticks(created) > Ticks(record.SnapshotTime))
    CannotEnd(record.Proces,
              "The process has ended since the snapshot; its number now belongs to another program.");
  // Some systems still open an ended process, and accept its termination, while a handle
  // elsewhere keeps it; a running process has no exit time.
  if (Ticks(exited) != 0) CannotEnd(record.Proces, "The process has already ended.");
  if (!system.TerminateProcess(process.Get(), 0)) CannotEndForLastError(record.Proces);
}

}  // namespace

void EndSelectedProcess(gui::TTreeView& tree) {
  gui::TTreeNode* node = tree.Selected();
  if (!node || node->StateIndex() != NodeKind::Process || !node->Data()) return;
  EndProcess(static_cast<const Myprocessw&>(*node->Data()));
  // The selected picture stays, so the marker shows once another node is selected.
  node->SetImageIndex(EndedProcessPicture);
}

void ShowSelectedWindow(const gui::TTreeView& tree, std::initializer_list<std::int32_t> states) {
  const gui::TTreeNode* node = tree.Selected();
  if (!node || node->StateIndex() != NodeKind::Window || !node->Data()) return;
  const sys::Hwnd window = static_cast<const MyWindW&>(*node->Data()).Handle;
  for (std::int32_t state : states) sys::System().ShowWindow(window, state);
}
