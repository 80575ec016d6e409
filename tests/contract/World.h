// What the contract cases run against: the system roles and the controls of one world, with
// the other program they look at and the user who acts on the controls. The cases are written
// once; the native entry runs them on the scripted system and the in-memory controls, the
// Wine entry on the Win32 system and the Win32 controls with a real other program.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "gui/Form.h"
#include "gui/TreeView.h"
#include "system/System.h"

namespace contract {

// The other program: one process with an answering main thread and a thread that never reads
// its messages. Its windows, by name: "first", "second" and "third" (plain visible windows made
// in that order), "owned" (an overlapped window owned by "first"), "popup" (a pop-up window
// owned by "first"), "long" (a 40-letter title and a 35-letter class name), "destroyed" (a
// window already destroyed) and "hung" (the other thread's).
struct OtherProgram {
  sys::ProcessId process = 0;
  sys::ThreadId mainThread = 0;
  sys::ThreadId hungThread = 0;
  std::map<std::string, sys::Hwnd> windows;
  sys::Hwnd operator[](const std::string& name) const { return windows.at(name); }
};

// An expectation as Windows documents it and, where Wine departs from it, what Wine does and
// why that is Wine's exception.
template <class T>
struct Documented {
  T windows;
  T wine;
  const char* wineException = nullptr;  // nullptr: Wine does as Windows does
};

class World {
 public:
  virtual ~World() = default;
  virtual const char* Name() const = 0;
  virtual bool IsWine() const = 0;
  template <class T>
  T Expected(const Documented<T>& expectation) const {
    return IsWine() && expectation.wineException ? expectation.wine : expectation.windows;
  }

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
  // within a second, or the scripted system saw it wait), false when it returned.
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
  virtual void RightClick(gui::TTreeView& tree, gui::TTreeNode& node) = 0;
  // The user opens a node's children with its expand button.
  virtual void Expand(gui::TTreeView& tree, gui::TTreeNode& node) = 0;
  // The items as the control holds them, in tree order: one "<level> <text>" each.
  virtual std::vector<std::string> NativeItems(const gui::TTreeView& tree) = 0;
  // A key pressed and released while the tree has the focus (a letter as its capital).
  virtual void Press(gui::TTreeView& tree, std::uint16_t key) = 0;
  // An icon the picture lists can copy, owned by the world.
  virtual sys::Hicon SampleIcon() = 0;
};

World& TheWorld();  // each entry defines its own

}  // namespace contract
