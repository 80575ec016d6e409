// The context-menu commands: end the process of the selected process node, or set the show
// state of the selected window node, from the records taken at snapshot time.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "gui/TreeView.h"
#include "system/Processes.h"
#include "system/WindowManager.h"

// Marks the node with the ended-process picture once the system has taken the termination;
// throws with the system's reason when it refuses, leaving the picture as it was. A process
// that has ended is reported as such, also when it ends while the command runs; one created at
// or after the time read before the node's snapshot may reuse the id of one that has ended, and
// is left alone; the System Idle Process (0) is never asked.
void EndSelectedProcess(sys::IProcesses& processes, gui::TTreeView& tree);

// Sends each state in turn to the selected window node's window (ShowWindowAsync), waiting for
// none of them to be carried out. A state the system refuses at once for another program's
// window (the window is gone, or belongs to an elevated program) throws with the system's
// reason, and sends no further state.
void ShowSelectedWindow(sys::IWindowManager& windows, sys::IProcesses& processes, const gui::TTreeView& tree,
                        std::initializer_list<std::int32_t> states);
