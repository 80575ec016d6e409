// Building a task tree from read records.
#include "app/TaskTreeBuilder.h"

#include <utility>

#include "app/NodePictures.h"
#include "system/DecimalText.h"

namespace {

void SetPicture(gui::TTreeNode& node, int picture) {
  node.SetImageIndex(picture);
  node.SetSelectedIndex(picture);
}

}  // namespace

TaskTreeBuilder::TaskTreeBuilder(gui::TTreeView& tree, gui::TImageList& pictures, PlainWindows plainWindows,
                                 const sys::FileTime& snapshotTaken)
    : tree_(tree),
      pictures_(pictures),
      plainWindows_(plainWindows),
      snapshotTaken_(snapshotTaken),
      root_(tree.Items().Add(nullptr, "Task")) {
  SetPicture(*root_, NodePicture::Root);
}

void TaskTreeBuilder::Add(ThreadRead thread) {
  const sys::ThreadEntry& entry = thread.record->Entry;
  const std::string threadText = sys::DecimalText(entry.th32ThreadID);
  gui::TTreeNode& process = ProcessNode(entry.th32OwnerProcessID);
  gui::TTreeNode* threadNode = tree_.Items().AddChildObject(&process, threadText, std::move(thread.record));
  SetPicture(*threadNode, NodePicture::Thread);
  threadNode->SetStateIndex(NodeKind::Thread);
  for (WindowRead& window : thread.windows) AddWindow(process, *threadNode, std::move(window));
}

gui::TTreeNode& TaskTreeBuilder::ProcessNode(sys::ProcessId process) {
  gui::TTreeNode*& entry = processNodes_[process];
  if (entry) return *entry;
  auto record = std::make_unique<Myprocessw>();
  record->Proces = process;
  record->Text = "System";
  record->SnapshotTime = snapshotTaken_;
  gui::TTreeNode* node = tree_.Items().AddChildObject(root_, "System", std::move(record));
  SetPicture(*node, NodePicture::Process);
  node->SetStateIndex(NodeKind::Process);
  entry = node;
  return *node;
}

void TaskTreeBuilder::AddWindow(gui::TTreeNode& process, gui::TTreeNode& thread, WindowRead window) {
  const MyWindW& record = *window.record;
  int picture = WindowPicture(record);
  const std::string name = record.Text.empty() ? record.ClassName : record.Text;
  if (record.Icon != 0) {
    picture = pictures_.AddIcon(*window.classIconCopy);
    window.classIconCopy.reset();  // the list holds its own copy
    SetPicture(process, picture);
    static_cast<Myprocessw*>(process.Data())->Text = name;
    process.SetText(name);
  }
  gui::TTreeNode* node = tree_.Items().AddChildObject(&thread, name, std::move(window.record));
  SetPicture(*node, picture);
  node->SetStateIndex(NodeKind::Window);
}

int TaskTreeBuilder::WindowPicture(const MyWindW& record) const {
  const bool plain = record.Visible == 1 && record.Icon == 0 && record.ID == 0;
  return plainWindows_ == PlainWindows::MarkedApart && plain ? NodePicture::PlainWindow : NodePicture::Window;
}
