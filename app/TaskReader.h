// The reading half of a task-tree build: walks one thread snapshot and yields, thread by
// thread, the records the tree's nodes will carry. All the build's system calls are made
// here: the snapshot's entries first, read whole so that the build knows how many threads it
// has to go, then per thread its window list, then each window's queries, followed by the
// copy of its class icon that the GUI backend makes.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/NodeRecords.h"
#include "gui/Icon.h"
#include "core/StringList.h"
#include "system/Clock.h"
#include "system/Snapshot.h"
#include "system/ToolHelp.h"
#include "system/WindowManager.h"

// Collects a thread's windows into the TStringList at list, as the unsigned decimal text of
// their handles. Always TRUE.
sys::Bool EnumHandles(sys::Hwnd window, std::intptr_t list);

// One window as the snapshot saw it.
struct WindowRead {
  std::unique_ptr<MyWindW> record;
  // The copy of the class icon, made by the GUI backend and present whenever record->Icon is
  // not 0; empty when it could not be made.
  std::unique_ptr<gui::TIcon> classIconCopy;
};

// One thread with its windows in enumeration order.
struct ThreadRead {
  std::unique_ptr<ThreadRecord> record;
  std::vector<WindowRead> windows;
};

// How far a walk has got: threads walked of the snapshot's, and of the thread being read, its
// windows read of those it has.
struct WalkProgress {
  std::size_t threadsWalked = 0;
  std::size_t threads = 0;
  std::size_t windowsRead = 0;
  std::size_t windows = 0;

  // From 0 to 1, each thread an equal share, split among its windows.
  double Fraction() const;
};

class TaskReader {
 public:
  // Asked of each entry before anything else is read of its thread; true leaves it out.
  using LeavesOut = std::function<bool(const sys::ThreadEntry&)>;
  // Tells the user that a record could not be made: "eror0" for a thread, "eror1" for a
  // window. The item is skipped and the walk goes on.
  using Report = std::function<void(const std::string&)>;
  // Called after each window and each thread read, with how far the walk has got.
  using Between = std::function<void(const WalkProgress&)>;

  // Reads the time by clock, then takes the snapshot through toolHelp; the windows are asked
  // through windows.
  TaskReader(sys::IToolHelp& toolHelp, sys::IClock& clock, sys::IWindowManager& windows,
             RecordFactory& records, LeavesOut leavesOut, Report report, Between between = {});

  const sys::FileTime& SnapshotTaken() const { return snapshotTaken_; }
  // The next thread that is not left out; nothing once the snapshot is walked. The first call
  // reads every entry and closes the snapshot.
  std::optional<ThreadRead> Next();

 private:
  void ReadEntries();
  void Walked(std::size_t windowsRead, std::size_t windows);
  std::optional<ThreadRead> ReadThread();
  std::optional<WindowRead> ReadWindow(sys::Hwnd window);

  sys::IWindowManager& windows_;
  RecordFactory& records_;
  LeavesOut leavesOut_;
  Report report_;
  Between between_;
  sys::FileTime snapshotTaken_;  // read before the snapshot is taken
  sys::Snapshot snapshot_;
  std::optional<std::vector<sys::ThreadEntry>> entries_;  // once read
  std::size_t next_ = 0;                                  // the entry to read next
  sys::ThreadEntry entry_{};                              // the entry being read
  core::TStringList threadWindows_;                       // of the thread being read, as handle texts
};
