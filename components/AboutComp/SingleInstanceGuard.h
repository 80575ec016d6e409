// The single-instance guard of a shell component: marks the running copy of the application
// with a global atom named after its title, ends a copy that finds another one running, and
// gives its reference to the atom back at the component's teardown.
#pragma once

#include <array>

#include "core/Component.h"
#include "system/Atoms.h"
#include "system/WindowManager.h"

class SingleInstanceGuard {
 public:
  // Off; the owner's designing flag keeps the guard and its release from running. The guard
  // looks for the other copy's window through windows and marks its copy through atoms.
  SingleInstanceGuard(const core::TComponent& owner, sys::IWindowManager& windows, sys::IAtoms& atoms)
      : owner_(owner), windows_(windows), atoms_(atoms) {}
  // A guard that is on outside the designer gives back one reference to the atom named in
  // OnlyOneAtomName, if that atom exists; either call may fail unseen.
  ~SingleInstanceGuard();
  SingleInstanceGuard(const SingleInstanceGuard&) = delete;
  SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

  bool On() const { return on_; }
  void SetOn(bool value) { on_ = value; }
  // From the owner's Loaded: runs OnlyOneCheck when the guard is on outside the designer.
  void Loaded() const;

  // Writes the atom name into OnlyOneAtomName and takes one reference to the atom in every
  // case; a copy that finds another copy's window brings it forward and asks the
  // application to terminate.
  static void OnlyOneCheck(sys::IWindowManager& windows, sys::IAtoms& atoms);

  // The atom name with its terminator: one buffer for the whole process, written by the
  // guard that ran and read by every guard's release. Empty until a guard has run.
  static std::array<char, 32> OnlyOneAtomName;

 private:
  const core::TComponent& owner_;
  sys::IWindowManager& windows_;
  sys::IAtoms& atoms_;
  bool on_ = false;
};
