// The single-instance guard of TAboutComp: marks the running copy of the application with a
// global atom named after its title, and ends a copy that finds another one running.
#pragma once

#include "system/Atoms.h"
#include "system/WindowManager.h"

// Runs once, from Loaded of a component with OnlyOne. Writes the atom name into
// OnlyOneAtomName and takes one reference to the atom in every case; a copy that finds
// another copy's window brings it forward and asks the application to terminate.
void OnlyOneCheck(sys::IWindowManager& windows, sys::IAtoms& atoms);
