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
// that has ended is reported as such; one created at or after the time read before the node's
// snapshot may reuse the id of one that has ended, and is left alone.
void EndSelectedProcess(sys::IProcesses& processes, gui::TTreeView& tree);

// Sends each state in turn to the selected window node's window (ShowWindowAsync), waiting for
// none of them to be carried out.
void ShowSelectedWindow(sys::IWindowManager& windows, const gui::TTreeView& tree,
                        std::initializer_list<std::int32_t> states);
