// One whole session of the main window on a representative scripted desktop, for the fault
// sweeps: the session runs step by step with chosen calls failing, and after every step the
// promises that hold whatever call failed are checked.
#pragma once

#include <string>
#include <vector>

namespace sweep {

// Where one failed call fell: its place among the calls that can fail, its text, its place
// among the calls of its name, and the step that made it.
struct FailedCall {
  int position;  // 1 for the first call of the session that can fail
  std::string call;
  int ofItsName;  // 1 for the first call of that name
  std::string step;
};

// A call of the controls' own, which the system refuses when the process has used up its
// quota of objects or its memory, and the in-memory backend refuses on request.
enum class ControlCall { IconCopy, TreeItem, Window };

struct SessionResult {
  int failableCalls = 0;  // how many calls that can fail the session made
  int iconCopies = 0;     // how many copies of icons the controls made
  int treeItems = 0;      // how many items the tree views made
  int windows = 0;        // how many windows the controls made after the application's
  int refused = 0;        // how many of those calls were refused
  std::vector<FailedCall> failed;
  std::vector<std::string> broken;  // "<step>: <promise broken>", empty when all held
};

// Runs the session with the calls at these positions failing (none for the recording).
SessionResult RunSession(const std::vector<int>& failAt);
// Runs the session with the controls refusing their nth call of that kind (1: the first).
SessionResult RunSessionRefusing(ControlCall call, int nth);
// How many calls of that kind the session made.
int Made(const SessionResult& result, ControlCall call);

// The failed calls and the broken promises of a result, for a failure message.
std::string Describe(const SessionResult& result);

}  // namespace sweep
