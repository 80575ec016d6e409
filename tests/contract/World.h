// What the contract cases run against: the system roles and the controls of one world, with
// the other program they look at and the user who acts on the controls. The cases are written
// once; the native entry runs them on the scripted system and the in-memory controls, the
// Wine entry on the Win32 system and the Win32 controls with a real other program.
#pragma once

#include <cstdint>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gui/Form.h"
#include "gui/TreeView.h"
#include "system/System.h"

namespace contract {

// The other program: one process with an answering main thread and a thread that never reads
// its messages. Its windows, by name, none of them ever active nor covering another: "first",
// "second" and "third" (plain visible windows made in that order), "owned" (an overlapped window
// owned by "first"), "popup" (a pop-up window owned by "first"), "long" (a 40-letter title and a
// 35-letter class name), "iconed" (a window whose class has the system's application icon),
// "destroyed" (a window already destroyed) and "hung" (the other thread's).
struct OtherProgram {
  sys::ProcessId process = 0;
  sys::ThreadId mainThread = 0;
  sys::ThreadId hungThread = 0;
  std::map<std::string, sys::Hwnd> windows;
  sys::Hwnd operator[](const std::string& name) const { return windows.at(name); }
};

// Where an expectation comes from. Each value a case asserts is of one of two kinds, and a
// third kind asserts no value at all:
//  - Documented: Windows documents the value, on the page named; both worlds hold it.
//  - WineException: Windows documents the value, and Wine does otherwise for the reason given.
//    The native world holds Windows' value, so mending a fake towards Windows never changes
//    what Wine is allowed to do.
//  - Undocumented: Windows documents only part of what a call does (that it fails, say). The
//    case asserts that part, which is all the program may rely on, and reports the rest (an
//    error code) as each world answers it, asserting nothing about it.
template <class T>
struct Documented {
  T value;
  const char* page;  // the documentation page that states it
};

template <class T>
struct WineException {
  Documented<T> windows;
  T wine;
  const char* why;
};

struct Undocumented {
  const char* what;
};

class World {
 public:
  virtual ~World() = default;
  virtual const char* Name() const = 0;
  // Whether the world's host is Wine, which the world asks the host itself.
  virtual bool IsWine() const = 0;
  // Whether the world's Wine runs as the Unix root, whom no file's write permission stops.
  virtual bool IsUnixRoot() const = 0;
  template <class T>
  T Expected(const Documented<T>& expectation) const {
    return expectation.value;
  }
  template <class T>
  T Expected(const WineException<T>& expectation) const {
    return IsWine() ? expectation.wine : expectation.windows.value;
  }
  template <class T>
  void Observe(const Undocumented& undocumented, const T& answer) const {
    std::cout << "[" << Name() << "] not documented, " << undocumented.what << ": " << answer << "\n";
  }

  // The system's text for an error code as the user's language words it, asked for that
  // language by name; nothing where that language is English, whose texts the cases state.
  virtual std::optional<std::string> TextInUserLanguage(std::uint32_t code) = 0;

  // Every case begins on a fresh world and ends by leaving nothing behind: the other program
  // ended, the case's files removed.
  virtual void Begin() = 0;
  virtual void End() = 0;

  // --- The system
  virtual sys::ISystem& System() = 0;
  // Starts the other program and waits until all its windows exist.
  virtual OtherProgram StartOther() = 0;
  // Ends the other program. Held, this side keeps a handle to its process, so the ended
  // process can still be opened; else nothing holds it any more.
  virtual void EndOther(bool held) = 0;
  // Waits, bounded, for the other program's thread to carry out what it was asked.
  virtual bool Eventually(const std::function<bool()>& condition) = 0;
  // Makes a call that may wait for the hung thread: true when it waited (it did not return
  // within a few seconds, or the scripted system saw it wait), false when it returned.
  virtual bool Waits(const std::function<void()>& call) = 0;
  // Marks a file in the current directory read-only, or takes the mark off.
  virtual void SetReadOnly(const std::string& name, bool readOnly) = 0;

  // --- The controls and the user
  // A fresh application with one shown form, for the case's controls.
  virtual gui::TForm& OpenForm() = 0;
  virtual void CloseForm() = 0;
  // Lets the controls handle what they were sent (a no-op where nothing is queued).
  virtual void Settle() = 0;
  // The user gives the tree the keyboard focus (Tab, or a click on its border).
  virtual void Focus(gui::TTreeView& tree) = 0;
  // A left click on a node's label, or below the last node for nullptr.
  virtual void Click(gui::TTreeView& tree, gui::TTreeNode* node) = 0;
  // A right click on a node's label; when the tree has a popup menu, the user then chooses
  // its last item with the keyboard.
  virtual void RightClick(gui::TTreeView& tree, gui::TTreeNode& node) = 0;
  // The user opens a node's children with its expand button.
  virtual void Expand(gui::TTreeView& tree, gui::TTreeNode& node) = 0;
  // The items as the control holds them, in tree order: one "<level> <text>" each.
  virtual std::vector<std::string> NativeItems(const gui::TTreeView& tree) = 0;
  // A key pressed and released while the tree has the focus (a letter as its capital).
  virtual void Press(gui::TTreeView& tree, std::uint16_t key) = 0;
  // An icon the picture lists can copy, owned by the world: the system's application icon.
  virtual sys::Hicon SampleIcon() = 0;
  // A hidden window of this thread whose class has SampleIcon() as its icon, made at the first
  // ask and destroyed when the case ends.
  virtual sys::Hwnd OwnWindowWithClassIcon() = 0;
};

World& TheWorld();  // each entry defines its own

}  // namespace contract
