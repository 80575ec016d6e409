// TTaskuri: thread snapshots and the windows of new threads.
#include "components/Taskuri/Taskuri.h"

#include <cstring>
#include <new>
#include <string_view>

#include "core/PropertyKinds.h"
#include "core/StoredForm.h"
#include "system/DecimalText.h"
#include "system/Snapshot.h"

namespace {

constexpr std::int32_t FieldSize = sys::WindowTextSize;

// A hung window answers nothing; 50 ms is all a snapshot waits for one.
constexpr std::uint32_t ProbeTimeout = 50;
constexpr std::string_view DialogClass = "#32770";
constexpr char AppWindowMarker[] = "ok";

using Context = TTaskuri::EnumContext;

void RecordAppWindow(sys::IWindowManager& windows, sys::Hwnd window, Context& context) {
  const bool minimised = windows.IsIconic(window) != 0;
  // The probe found the thread answering, but it may stop at any time: the move is left to it.
  if (minimised)
    windows.SetWindowPos(window, sys::HwndBottom, 0, 0, 0, 0, sys::SwpNoActivate | sys::SwpAsyncWindowPos);
  auto record = std::make_unique<FereastraCurenta>();
  std::memcpy(record->ClassName, AppWindowMarker, sizeof AppWindowMarker);
  windows.GetWindowTextA(window, record->Text, FieldSize);
  const bool active = context.found == 0 && windows.GetForegroundWindow() == window && !minimised;
  record->Foreground = active ? 1 : 0;
  record->Icon = windows.GetClassLongA(window, sys::GclHIcon);
  record->Handle = window;
  record->AppWindow = 1;
  record->Proces = context.process;
  context.list->push_back(std::move(record));
  if (active) context.found = window;
}

// Only a visible, not minimised dialog box counts among the windows that are not
// application windows.
void RecordDialog(sys::IWindowManager& windows, sys::Hwnd window, bool visible, Context& context) {
  if (!visible || windows.IsIconic(window)) return;
  char className[FieldSize] = {};
  if (!windows.GetClassNameA(window, className, FieldSize)) return;
  if (std::string_view(className, strnlen(className, sizeof className)).find(DialogClass) ==
      std::string_view::npos)
    return;
  auto record = std::make_unique<FereastraCurenta>();
  std::memcpy(record->ClassName, className, sizeof className);
  windows.GetWindowTextA(window, record->Text, FieldSize);
  record->Handle = window;
  record->Proces = context.process;
  context.list->push_back(std::move(record));
  context.found = window;  // the last dialog box of a thread is its active window
}

}  // namespace

TTaskuri::TTaskuri(core::TComponent* owner) : core::TComponent(owner) {}

bool TTaskuri::CitesteTaskuri(int Mode) {
  sys::Snapshot snapshot(toolHelp_, sys::Th32csSnapThread, 0);
  sys::ThreadEntry entry{};
  entry.dwSize = sizeof entry;
  const bool any = snapshot.First(entry);
  PrepareLists(Mode);
  try {
    for (bool read = any; read; read = snapshot.Next(entry)) {
      const std::string thread = sys::DecimalText(entry.th32ThreadID);
      if (Mode == 0) taskuriInitiale_.Add(thread);
      if (Mode == 1 && !taskuriInitiale_.Contains(thread)) ReadNewThread(entry, thread);
    }
  } catch (const std::bad_alloc&) {
    return false;
  }
  return !any || !snapshot.CutShort();
}

void TTaskuri::PrepareLists(int mode) {
  if (mode == 0) taskuriInitiale_.Clear();
  if (mode != 1) return;
  taskuriCurente_.Clear();
  proceseCurente_.Clear();
  FereastraList().swap(ferestreCurente_);  // the records and the list's storage
}

void TTaskuri::ReadNewThread(const sys::ThreadEntry& entry, const std::string& thread) {
  const std::size_t recorded = ferestreCurente_.size();
  EnumContext context{&windows_, &ferestreCurente_, entry.th32OwnerProcessID, 0};
  windows_.EnumThreadWindows(entry.th32ThreadID, &TTaskuri::EnumFerestre,
                             reinterpret_cast<std::intptr_t>(&context));
  if (context.found != 0) {
    activa_ = context.found;
    procActiv_ = entry.th32OwnerProcessID;
  }
  if (ferestreCurente_.size() == recorded) return;
  taskuriCurente_.Add(thread);
  std::string process = sys::DecimalText(entry.th32OwnerProcessID);
  if (!proceseCurente_.Contains(process)) proceseCurente_.Add(std::move(process));
}

sys::Bool TTaskuri::EnumFerestre(sys::Hwnd window, std::intptr_t context) noexcept {
  Context& enumeration = *reinterpret_cast<Context*>(context);
  sys::IWindowManager& windows = *enumeration.windows;
  std::uintptr_t answer = 0;
  if (!windows.SendMessageTimeoutA(window, sys::WmNull, 0, 0, sys::SmtoAbortIfHung, ProbeTimeout, &answer))
    return 1;
  // All three are asked of every window.
  const bool visible = windows.IsWindowVisible(window) != 0;
  const bool owned = windows.GetWindowLongA(window, sys::GwlHwndParent) != 0;
  const auto exStyle = static_cast<std::uint32_t>(windows.GetWindowLongA(window, sys::GwlExStyle));
  const bool appWindow = visible && !owned && !(exStyle & sys::WsExToolWindow);
  try {
    if (appWindow)
      RecordAppWindow(windows, window, enumeration);
    else
      RecordDialog(windows, window, visible, enumeration);
  } catch (const std::bad_alloc&) {
    // No memory for the record: this window is skipped, the enumeration goes on.
  }
  return 1;
}

const core::PropertyTable& TTaskuri::Properties() const {
  using T = TTaskuri;
  // Handles and ids are stored as the form's signed 32-bit numbers.
  static const core::PropertyTable table =
      core::PropertyTable()
          .Inherit(TComponent::Properties())
          .Add(core::ValueProperty<T, std::int32_t>("Activa", &T::Activa, &T::SetActiva))
          .Add(core::ValueProperty<T, std::int32_t>("ProcActiv", &T::ProcActiv, &T::SetProcActiv));
  return table;
}
