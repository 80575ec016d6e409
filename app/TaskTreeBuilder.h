// The drawing half of a task-tree build: turns the records a TaskReader yields into the
// tree's nodes and pictures. It asks nothing of the system.
#pragma once

#include <string>
#include <unordered_map>

#include "app/TaskReader.h"
#include "gui/ImageList.h"
#include "gui/TreeView.h"

// Which picture a visible unowned window without class icon gets.
enum class PlainWindows { LikeOtherWindows, MarkedApart };

class TaskTreeBuilder {
 public:
  // Adds the root "Task" to the tree, which the caller has emptied. The process nodes it makes
  // carry snapshotTaken.
  TaskTreeBuilder(gui::TTreeView& tree, gui::TImageList& pictures, PlainWindows plainWindows,
                  const sys::FileTime& snapshotTaken);

  // Adds the thread under its process node, made first where the root has none, and its
  // windows under it. A window whose class has an icon gives the process its picture and name.
  void Add(ThreadRead thread);

  gui::TTreeNode& Root() const { return *root_; }

 private:
  gui::TTreeNode& ProcessNode(sys::ProcessId process);
  void AddWindow(gui::TTreeNode& process, gui::TTreeNode& thread, WindowRead window);
  int WindowPicture(const MyWindW& record) const;

  gui::TTreeView& tree_;
  gui::TImageList& pictures_;
  PlainWindows plainWindows_;
  sys::FileTime snapshotTaken_;
  gui::TTreeNode* root_;
  // The root's process nodes by process id, so that finding one does not scan the root's
  // children. It lives for one build, which starts from an empty tree and makes every node
  // it holds.
  std::unordered_map<sys::ProcessId, gui::TTreeNode*> processNodes_;
};
