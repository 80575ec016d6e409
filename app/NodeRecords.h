// The records that the task trees attach to their nodes, taken when the snapshot was made.
// A node's state index says which record it carries.
#pragma once

#include <memory>
#include <string>

#include "gui/TreeView.h"
#include "system/Processes.h"
#include "system/ToolHelp.h"

namespace NodeKind {
constexpr int Process = 1;
constexpr int Thread = 2;
constexpr int Window = 4;
}  // namespace NodeKind

struct Myprocessw : gui::TNodeData {
  std::string Text;
  sys::ProcessId Proces = 0;
  // The system time read just before the snapshot that made the node was taken: a process
  // created at it or later under the same id may be another program.
  sys::FileTime SnapshotTime{};
};

// A copy of the thread entry as the snapshot returned it.
struct ThreadRecord : gui::TNodeData {
  explicit ThreadRecord(const sys::ThreadEntry& entry) : Entry(entry) {}
  sys::ThreadEntry Entry;
};

// ClassName and Text as the window gave them, cut to 29 characters, with a blank for every
// control byte.
struct MyWindW : gui::TNodeData {
  std::string ClassName;
  sys::Hicon Icon = 0;
  sys::Hwnd Handle = 0;
  std::int32_t Visible = 0;
  sys::Hwnd ID = 0;  // the owner window
  std::string State;
  sys::Hwnd HandleParent = 0;
  std::string Text;
};

// Makes the records of the thread and window nodes. The builds tell the user when one
// cannot be made and go on; tests swap in a factory that fails.
class RecordFactory {
 public:
  virtual ~RecordFactory() = default;
  virtual std::unique_ptr<ThreadRecord> NewThreadRecord(const sys::ThreadEntry& entry) {
    return std::make_unique<ThreadRecord>(entry);
  }
  virtual std::unique_ptr<MyWindW> NewWindowRecord() { return std::make_unique<MyWindW>(); }
};
