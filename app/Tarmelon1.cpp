// The main window: its construction from the stored settings and the two task-tree builds.
#include "app/Tarmelon1.h"

#include <utility>

#include "app/BuildFeedback.h"
#include "app/CopiedText.h"
#include "app/DetailLines.h"
#include "app/NodePictures.h"
#include "app/TaskCommands.h"
#include "app/Tarmelon1Form.h"
#include "app/TreeText.h"
#include "components/AboutComp/AboutComp.h"
#include "components/Taskuri/Taskuri.h"
#include "gui/Application.h"
#include "gui/Clipboard.h"
#include "gui/Icon.h"
#include "gui/MessageBox.h"
#include "system/DecimalText.h"
#include "system/WholeFile.h"

TForm1* Form1 = nullptr;

namespace {

constexpr int FixedWidth = 444;  // at the layout's 96 pixels per inch
constexpr std::uint16_t VkF5 = 0x74;
constexpr std::uint16_t KeyC = 'C';

// A build under way: the tree's drawing suspended and its button disabled, both undone
// however the build ends, so that an error escaping it leaves the window usable. The clicks
// and keys that came meanwhile wait unread, and would reach the button once it is enabled
// again, each starting another whole build: they are dropped first. An item the tree refused
// is reported by Finish, the build's normal end.
class BuildInProgress {
 public:
  BuildInProgress(gui::TTreeNodes& items, gui::TButton& button) : items_(items), button_(button) {
    items_.BeginUpdate();
    button_.SetEnabled(false);
  }
  ~BuildInProgress() {
    if (!finished_) End();
  }
  BuildInProgress(const BuildInProgress&) = delete;
  BuildInProgress& operator=(const BuildInProgress&) = delete;

  void Finish() {
    End();
    items_.RaiseRefused();
  }

 private:
  void End() {
    finished_ = true;
    items_.EndUpdate();
    gui::Application->DropPendingInput();
    button_.SetEnabled(true);
  }

  gui::TTreeNodes& items_;
  gui::TButton& button_;
  bool finished_ = false;
};

// Marks a build as under way for the object's lifetime.
class BuildUnderWay {
 public:
  explicit BuildUnderWay(bool& building) : building_(building) { building_ = true; }
  ~BuildUnderWay() { building_ = false; }
  BuildUnderWay(const BuildUnderWay&) = delete;
  BuildUnderWay& operator=(const BuildUnderWay&) = delete;

 private:
  bool& building_;
};

// A close asked for while the build delivered messages, carried out once the build is over,
// however it ended: the close releases the nodes that the build holds.
class CloseAfterBuild {
 public:
  CloseAfterBuild(gui::TForm& form, bool& asked) : form_(form), asked_(asked) {}
  ~CloseAfterBuild() {
    if (!std::exchange(asked_, false)) return;
    try {
      form_.Close();
    } catch (...) {
    }
  }
  CloseAfterBuild(const CloseAfterBuild&) = delete;
  CloseAfterBuild& operator=(const CloseAfterBuild&) = delete;

 private:
  gui::TForm& form_;
  bool& asked_;
};

}  // namespace

// The non-visual components the stored form creates by class name. The host registers the
// classes its form names: a registration made by a component's own unit, in a static
// library, would be left out by the linker wherever nothing else in that unit is used.
void RegisterOwnedClasses() {
  core::RegisterComponentClass<TTaskuri>("TTaskuri");
  core::RegisterComponentClass<TAboutComp>("TAboutComp");
}

TForm1::TForm1(core::TComponent* owner) : gui::TForm(owner) {
  RegisterOwnedClasses();
  PublishMethods();
  core::ReadComponent(*this, StoredForm1());
  BindFields();
}

void TForm1::PublishMethods() {
  using Notify = void(core::TComponent*);
  using Key = void(core::TComponent*, std::uint16_t&, gui::TShiftState);
  const auto notify = [this](const char* name, void (TForm1::*method)(core::TComponent*)) {
    methods_.Publish<Notify>(name, [this, method](core::TComponent* sender) { (this->*method)(sender); });
  };
  const auto key = [this](const char* name,
                          void (TForm1::*method)(core::TComponent*, std::uint16_t&, gui::TShiftState)) {
    methods_.Publish<Key>(name,
                          [this, method](core::TComponent* sender, std::uint16_t& k, gui::TShiftState shift) {
                            (this->*method)(sender, k, shift);
                          });
  };
  notify("Tarmelon1Click", &TForm1::Tarmelon1Click);
  notify("Button3Click", &TForm1::Button3Click);
  methods_.Publish<void(core::TComponent*, bool&)>(
      "FormCloseQuery",
      [this](core::TComponent* sender, bool& canClose) { FormCloseQuery(sender, canClose); });
  notify("Button4Click", &TForm1::Button4Click);
  notify("Handlefereastra1Click", &TForm1::Handlefereastra1Click);
  notify("Hide3Click", &TForm1::Hide3Click);
  notify("Hide2Click", &TForm1::Hide2Click);
  notify("ListaTaskClick", &TForm1::ListaTaskClick);
  key("ListaTaskKeyDown", &TForm1::ListaTaskKeyDown);
  notify("Button1Click", &TForm1::Button1Click);
  notify("Tarmelon2Click", &TForm1::Tarmelon2Click);
  notify("ShowNormal1Click", &TForm1::ShowNormal1Click);
  notify("Hide1Click", &TForm1::Hide1Click);
  notify("ListaTask1Click", &TForm1::ListaTask1Click);
  key("ListaTask1KeyDown", &TForm1::ListaTask1KeyDown);
  notify("Minimize1Click", &TForm1::Minimize1Click);
  notify("Show1Click", &TForm1::Show1Click);
  notify("Showmin1Click", &TForm1::Showmin1Click);
  notify("Button2Click", &TForm1::Button2Click);
  methods_.Publish<void(core::TComponent*, int&, int&, bool&)>(
      "FormCanResize", [this](core::TComponent* sender, int& width, int& height, bool& resize) {
        FormCanResize(sender, width, height, resize);
      });
  key("FormKeyDown", &TForm1::FormKeyDown);
  methods_.Publish<void(core::TComponent*, int, int)>(
      "FormAfterMonitorDpiChanged", [this](core::TComponent* sender, int oldDpi, int newDpi) {
        FormAfterMonitorDpiChanged(sender, oldDpi, newDpi);
      });
}

void TForm1::BindFields() {
  using core::FindOwned;
  PopupMenu1 = &FindOwned<gui::TPopupMenu>(*this, "PopupMenu1");
  Tarmelon1 = &FindOwned<gui::TMenuItem>(*this, "Tarmelon1");
  Leave1 = &FindOwned<gui::TMenuItem>(*this, "Leave1");
  Handlefereastra1 = &FindOwned<gui::TMenuItem>(*this, "Handlefereastra1");
  Button3 = &FindOwned<gui::TButton>(*this, "Button3");
  Button4 = &FindOwned<gui::TButton>(*this, "Button4");
  ListaTask = &FindOwned<gui::TTreeView>(*this, "ListaTask");
  ImageList1 = &FindOwned<gui::TImageList>(*this, "ImageList1");
  ImageList2 = &FindOwned<gui::TImageList>(*this, "ImageList2");
  Hide2 = &FindOwned<gui::TMenuItem>(*this, "Hide2");
  Hide3 = &FindOwned<gui::TMenuItem>(*this, "Hide3");
  Descriere = &FindOwned<gui::TMemo>(*this, "Descriere");
  ListaTask1 = &FindOwned<gui::TTreeView>(*this, "ListaTask1");
  Descriere1 = &FindOwned<gui::TMemo>(*this, "Descriere1");
  Button1 = &FindOwned<gui::TButton>(*this, "Button1");
  ImageList3 = &FindOwned<gui::TImageList>(*this, "ImageList3");
  ImageList4 = &FindOwned<gui::TImageList>(*this, "ImageList4");
  PopupMenu2 = &FindOwned<gui::TPopupMenu>(*this, "PopupMenu2");
  Tarmelon2 = &FindOwned<gui::TMenuItem>(*this, "Tarmelon2");
  N1 = &FindOwned<gui::TMenuItem>(*this, "N1");
  ShowNormal1 = &FindOwned<gui::TMenuItem>(*this, "ShowNormal1");
  Minimize1 = &FindOwned<gui::TMenuItem>(*this, "Minimize1");
  Hide1 = &FindOwned<gui::TMenuItem>(*this, "Hide1");
  Show1 = &FindOwned<gui::TMenuItem>(*this, "Show1");
  Showmin1 = &FindOwned<gui::TMenuItem>(*this, "Showmin1");
  Taskuri1 = &FindOwned<TTaskuri>(*this, "Taskuri1");
  only = &FindOwned<gui::TCheckBox>(*this, "only");
  AboutComp1 = &FindOwned<TAboutComp>(*this, "AboutComp1");
  Button2 = &FindOwned<gui::TButton>(*this, "Button2");
}

TForm1::TaskTree TForm1::LeftTree() const {
  return {
      ListaTask, ImageList1, ImageList2, Button4, BaselineThreads::Listed, PlainWindows::LikeOtherWindows};
}

TForm1::TaskTree TForm1::RightTree() const {
  return {ListaTask1,
          ImageList3,
          ImageList4,
          Button1,
          BaselineThreads::LeftOutWhileOnly,
          PlainWindows::MarkedApart};
}

// A build asked for while one runs (by a key or a click another program sends, which the
// build delivers) starts nothing: the baseline and the trees belong to the build under way.
void TForm1::Button4Click(core::TComponent*) {
  if (building_) return;
  const BuildUnderWay underWay(building_);
  const gui::TBusyCursor busy;  // from the baseline on
  const std::uint32_t started = clock_.GetTickCount();
  // A baseline cut short still stands: the threads it missed show in "Last Task" as new.
  Taskuri1->CitesteTaskuri(0);
  BuildTree(LeftTree(), started);
}

void TForm1::Button1Click(core::TComponent*) {
  if (building_) return;
  const BuildUnderWay underWay(building_);
  BuildTree(RightTree(), clock_.GetTickCount());
}

void TForm1::BuildTree(const TaskTree& side, std::uint32_t started) {
  const CloseAfterBuild closeAfter(*this, closeAfterBuild_);
  BuildFeedback feedback(clock_, *side.tree, started);
  BuildInProgress build(side.tree->Items(), *side.button);
  // The baseline's snapshot can take as long as the build's: the window answers between them.
  feedback.Beat();
  RefillPictures(side);
  DeleteAllNodes(*side.tree);

  const int closesBefore = closes_;
  const auto closed = [&] { return closes_ != closesBefore; };
  TaskReader reader(
      toolHelp_, clock_, windows_, *records_,
      [this, &side](const sys::ThreadEntry& entry) { return LeavesOut(side, entry); },
      [&](const std::string& message) {
        if (!closed()) gui::ShowMessage(message);
      },
      [&](const WalkProgress& progress) { feedback.Beat(progress); });
  TaskTreeBuilder builder(*side.tree, *side.pictures, side.plainWindows, reader.SnapshotTaken());
  while (std::optional<ThreadRead> thread = reader.Next()) {
    if (closed()) break;
    builder.Add(std::move(*thread));
    feedback.Beat();
  }
  build.Finish();
}

void TForm1::RefillPictures(const TaskTree& side) {
  side.pictures->Clear();
  CopyBasePictures(side, [&](int, const gui::TIcon& picture) { side.pictures->AddIcon(picture); });
}

void TForm1::CopyBasePictures(const TaskTree& side, const std::function<void(int, const gui::TIcon&)>& put) {
  for (int index = 0; index < NodePicture::BaseCount; ++index) {
    gui::TIcon picture;
    side.sourcePictures->GetIcon(index, picture);
    put(index, picture);
  }
}

// The lists have drawn their pictures again at the new size; the base pictures of the trees'
// lists are taken again from their sources, which hold them as drawn for that size, and each
// window's class icon is copied again, to be drawn at that size. A class icon that cannot be
// copied any more keeps the picture drawn again from the old one.
void TForm1::FormAfterMonitorDpiChanged(core::TComponent*, int, int) {
  for (const TaskTree& side : {LeftTree(), RightTree()}) {
    if (side.pictures->Count() < NodePicture::BaseCount) continue;
    CopyBasePictures(
        side, [&](int index, const gui::TIcon& picture) { side.pictures->ReplaceIcon(index, picture); });
    for (gui::TTreeNode* node = side.tree->Items().GetFirstNode(); node; node = node->GetNext()) {
      const auto* window =
          node->StateIndex() == NodeKind::Window ? dynamic_cast<MyWindW*>(node->Data()) : nullptr;
      if (!window || !window->Icon || node->ImageIndex() < NodePicture::BaseCount) continue;
      gui::TIcon copy;
      copy.AssignHandle(window->Icon);
      side.pictures->ReplaceIcon(node->ImageIndex(), copy);
    }
  }
}

void TForm1::DeleteAllNodes(gui::TTreeView& tree) {
  while (gui::TTreeNode* first = tree.Items().GetFirstNode()) StergeNodurile(first);
}

// Asked per thread, so that unticking "Only" while a build shows a message box counts from
// the next thread on.
bool TForm1::LeavesOut(const TaskTree& side, const sys::ThreadEntry& entry) const {
  return side.baselineThreads == BaselineThreads::LeftOutWhileOnly && only->Checked() &&
         Taskuri1->TaskuriInitiale().Contains(sys::DecimalText(entry.th32ThreadID));
}

gui::TTreeNode* TForm1::CautNod(gui::TTreeNode* Node, const std::string& Text) {
  const std::optional<sys::ProcessId> process = sys::ParseDecimal(Text);
  if (!Node || !process) return nullptr;
  for (gui::TTreeNode* child = Node->GetFirstChild(); child; child = child->GetNextSibling())
    if (child->StateIndex() == NodeKind::Process && child->Data() &&
        static_cast<const Myprocessw*>(child->Data())->Proces == *process)
      return child;
  return nullptr;
}

void TForm1::StergeNodurile(gui::TTreeNode* Node) {
  for (gui::TTreeNode* child = Node->GetFirstChild(); child;) {
    gui::TTreeNode* next = child->GetNextSibling();
    StergeNodurile(child);
    child = next;
  }
  Node->ReleaseData();
  Node->Delete();
}

void TForm1::FormCloseQuery(core::TComponent*, bool& CanClose) {
  CanClose = false;
  // Only a build delivers messages from inside a handler; it closes the window when it ends.
  if (gui::Application->Delivering()) {
    closeAfterBuild_ = true;
    return;
  }
  ListaTask->Items().BeginUpdate();
  DeleteAllNodes(*ListaTask);
  ListaTask->Items().EndUpdate();
  DeleteAllNodes(*ListaTask1);
  ++closes_;
  CanClose = true;
}

void TForm1::FormCanResize(core::TComponent*, int& NewWidth, int&, bool&) {
  NewWidth = ScaleValue(FixedWidth);
}

void TForm1::ListaTaskClick(core::TComponent* Sender) {
  auto* tree = dynamic_cast<gui::TTreeView*>(Sender);
  gui::TTreeNode* node = tree ? tree->Selected() : nullptr;
  if (!node || !node->Data()) return;
  gui::TMemo* memo = tree->Name() == "ListaTask" ? Descriere : Descriere1;
  const std::optional<std::vector<std::string>> lines = DetailLines(*node);
  if (!lines) return;
  memo->Lines().Clear();
  for (const std::string& line : *lines) memo->Lines().Add(line);
}

void TForm1::ListaTaskKeyDown(core::TComponent* Sender, std::uint16_t& Key, gui::TShiftState Shift) {
  TreeKeyDown(Sender, Key, Shift);
}

void TForm1::ListaTask1Click(core::TComponent* Sender) { ListaTaskClick(Sender); }

void TForm1::ListaTask1KeyDown(core::TComponent* Sender, std::uint16_t& Key, gui::TShiftState Shift) {
  TreeKeyDown(Sender, Key, Shift);
}

// The key goes on to the tree, which has no use for Ctrl+C.
void TForm1::TreeKeyDown(core::TComponent* sender, std::uint16_t key, gui::TShiftState shift) {
  const auto* tree = dynamic_cast<gui::TTreeView*>(sender);
  if (tree && key == KeyC && shift.Contains(gui::ssCtrl) && !shift.Contains(gui::ssAlt))
    if (const gui::TTreeNode* node = tree->Selected()) gui::Clipboard().SetAsText(CopiedText(*node));
  ListaTaskClick(sender);
}

// As a click on the button would: nothing while it is disabled, and the focus stays where it is.
void TForm1::FormKeyDown(core::TComponent*, std::uint16_t& Key, gui::TShiftState Shift) {
  if (Key != VkF5 || Shift.Contains(gui::ssAlt)) return;
  Key = 0;
  gui::TButton* button = Shift.Contains(gui::ssShift) || Shift.Contains(gui::ssCtrl) ? Button4 : Button1;
  if (button->Enabled()) button->Click();
}

void TForm1::Tarmelon1Click(core::TComponent*) { EndSelectedProcess(processes_, *ListaTask); }
void TForm1::Handlefereastra1Click(core::TComponent*) {
  ShowSelectedWindow(windows_, processes_, *ListaTask, {sys::SwShowNormal});
}
void TForm1::Hide2Click(core::TComponent*) {
  ShowSelectedWindow(windows_, processes_, *ListaTask, {sys::SwMinimize});
}
void TForm1::Hide3Click(core::TComponent*) {
  ShowSelectedWindow(windows_, processes_, *ListaTask, {sys::SwMinimize, sys::SwHide});
}

void TForm1::Tarmelon2Click(core::TComponent*) { EndSelectedProcess(processes_, *ListaTask1); }
void TForm1::ShowNormal1Click(core::TComponent*) {
  ShowSelectedWindow(windows_, processes_, *ListaTask1, {sys::SwShowNormal});
}
void TForm1::Minimize1Click(core::TComponent*) {
  ShowSelectedWindow(windows_, processes_, *ListaTask1, {sys::SwMinimize});
}
void TForm1::Hide1Click(core::TComponent*) {
  ShowSelectedWindow(windows_, processes_, *ListaTask1, {sys::SwHide});
}
void TForm1::Show1Click(core::TComponent*) {
  ShowSelectedWindow(windows_, processes_, *ListaTask1, {sys::SwShowNa});
}
void TForm1::Showmin1Click(core::TComponent*) {
  ShowSelectedWindow(windows_, processes_, *ListaTask1, {sys::SwShowMinNoActive});
}

void TForm1::Button3Click(core::TComponent*) {
  sys::ReplaceWholeFile(files_, clock_, "Taskuri.txt", TreeText(*ListaTask));
}

void TForm1::Button2Click(core::TComponent*) { AboutComp1->ShowAbout(); }
