// TTaskuri: thread snapshots. Mode 0 keeps every current thread id as the baseline; mode 1
// records the application windows and dialog boxes of the threads that are not in it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Component.h"
#include "core/StringList.h"
#include "system/ToolHelp.h"
#include "system/System.h"
#include "system/WindowManager.h"
#include "system/WindowText.h"

// One recorded window, laid out as the system's fixed-size fields.
struct FereastraCurenta {
  char Text[sys::WindowTextSize];       // the title, NUL-padded
  char ClassName[sys::WindowTextSize];  // a dialog box's class name; "ok" for an application window
  sys::Hicon Icon;                      // an application window's class icon, else 0
  sys::Hwnd Handle;
  std::int32_t Foreground;  // 1: taken as its thread's active window
  std::int32_t AppWindow;   // 1 application window, 0 dialog box
  std::uint32_t Proces;     // owning process of the thread
};

using FereastraList = std::vector<std::unique_ptr<FereastraCurenta>>;

class TTaskuri : public core::TComponent {
 public:
  explicit TTaskuri(core::TComponent* owner);

  // Takes one snapshot in mode 0 or 1 (any other mode only walks it). True when the walk ran
  // to the end of the snapshot; false when a failure cut it short, and then the lists hold
  // what was collected until then: a host that needs the whole list tests it.
  bool CitesteTaskuri(int Mode);

  // What EnumFerestre works on while it enumerates one thread's windows.
  struct EnumContext {
    sys::IWindowManager* windows;
    FereastraList* list;
    std::uint32_t process;
    sys::Hwnd found;  // the thread's active window so far; 0 at the start of each thread
  };
  // The window callback of a mode-1 snapshot; context is an EnumContext. Always TRUE.
  static sys::Bool EnumFerestre(sys::Hwnd window, std::intptr_t context) noexcept;

  core::TStringList& TaskuriInitiale() { return taskuriInitiale_; }
  core::TStringList& TaskuriCurente() { return taskuriCurente_; }
  core::TStringList& ProceseCurente() { return proceseCurente_; }
  const core::TStringList& TaskuriInitiale() const { return taskuriInitiale_; }
  const core::TStringList& TaskuriCurente() const { return taskuriCurente_; }
  const core::TStringList& ProceseCurente() const { return proceseCurente_; }
  // The records are the component's own: a host reads them, valid until the next mode-1
  // snapshot or the component's end.
  const FereastraList& FerestreCurente() const { return ferestreCurente_; }

  sys::Hwnd Activa() const { return activa_; }
  void SetActiva(sys::Hwnd window) { activa_ = window; }
  std::uint32_t ProcActiv() const { return procActiv_; }
  void SetProcActiv(std::uint32_t process) { procActiv_ = process; }

  const core::PropertyTable& Properties() const override;

 private:
  void PrepareLists(int mode);
  void ReadNewThread(const sys::ThreadEntry& entry, const std::string& thread);

  // Of the system chosen when it is made: snapshots are walked through toolHelp_, windows
  // asked through windows_.
  sys::BoundSystem system_;
  sys::IToolHelp& toolHelp_ = system_.System();
  sys::IWindowManager& windows_ = system_.System();
  // Declared in the order they are created.
  core::TStringList taskuriInitiale_;
  core::TStringList taskuriCurente_;
  core::TStringList proceseCurente_;
  FereastraList ferestreCurente_;
  sys::Hwnd activa_ = 0;
  std::uint32_t procActiv_ = 0;
};
