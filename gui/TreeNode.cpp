// Tree nodes: changes queued for the native item, walks along the intrusive links.
#include "gui/TreeNode.h"

#include "gui/TreeNodes.h"
#include "gui/TreeView.h"

namespace gui {

// The sizes docs/performance.md gives: the 32-bit program's, and the native build's.
static_assert(sizeof(void*) != 4 || sizeof(TTreeNode) == 48);
static_assert(sizeof(void*) != 8 || sizeof(TTreeNode) == 72);

void TTreeChildren::Append(TTreeNode& node) {
  node.next_ = last_ ? last_->next_ : &node;
  if (last_) last_->next_ = &node;
  last_ = &node;
}

// The first child is found at once, any other by a walk from the first.
void TTreeChildren::Remove(TTreeNode& node) {
  TTreeNode* before = last_;
  while (before->next_ != &node) before = before->next_;
  if (before == &node)
    last_ = nullptr;
  else
    before->next_ = node.next_;
  if (last_ == &node) last_ = before;
  node.next_ = nullptr;
}

TTreeNode::TTreeNode(TTreeChildren& parent, bool topLevel, std::string_view text)
    : parent_(&parent), text_(text), topLevel_(topLevel), insertWaiting_(false), setWaiting_(false) {}

void TTreeNode::SetText(std::string_view text) {
  text_.Assign(text);
  Changed();
}

void TTreeNode::SetImageIndex(int index) {
  imageIndex_ = index;
  Changed();
}

void TTreeNode::SetSelectedIndex(int index) {
  selectedIndex_ = index;
  Changed();
}

void TTreeNode::SetStateIndex(int index) {
  stateIndex_ = static_cast<std::int8_t>(index);
  Changed();
}

// A waiting insert reads the fields when it goes; a made item takes them again in one set.
void TTreeNode::Changed() {
  if (item_ && !setWaiting_) Owner().QueueSet(*this);
}

TTreeNode* TTreeNode::GetPrevSibling() const {
  TTreeNode* before = parent_->First();
  if (before == this) return nullptr;
  while (before->next_ != this) before = before->next_;
  return before;
}

int TTreeNode::Count() const {
  int count = 0;
  for (const TTreeNode* child = GetFirstChild(); child; child = child->GetNextSibling()) ++count;
  return count;
}

int TTreeNode::Level() const {
  int level = 0;
  for (const TTreeNode* node = Parent(); node; node = node->Parent()) ++level;
  return level;
}

TTreeNodes& TTreeNode::Owner() const {
  const TTreeNode* top = this;
  while (!top->topLevel_) top = top->Parent();
  return static_cast<TTreeNodes&>(*top->parent_);
}

bool TTreeNode::Selected() const { return Owner().Owner().Selected() == this; }

void TTreeNode::Delete() { Owner().DestroySubtree(this); }

TreeItem TTreeNode::Item() const {
  Owner().SendChanges();
  return item_;
}

}  // namespace gui
