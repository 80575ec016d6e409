// The main window: its construction from the stored settings and the two task-tree builds.
#include "app/Tarmelon1.h"

#include <array>
#include <new>

#include "app/DetailsPane.h"
#include "app/TaskCommands.h"
#include "app/Tarmelon1Form.h"
#include "app/TreeText.h"
#include "components/AboutComp/AboutComp.h"
#include "components/Taskuri/Taskuri.h"
#include "gui/Icon.h"
#include "gui/MessageBox.h"
#include "system/DecimalText.h"
#include "system/Snapshot.h"
#include "system/WholeFile.h"

TForm1* Form1 = nullptr;

namespace {

constexpr int RootPicture = 0;
constexpr int ProcessPicture = 1;
constexpr int ThreadPicture = 2;
constexpr int PlainWindowPicture = 3;
constexpr int WindowPicture = 4;
constexpr int BasePictureCount = 6;  // 0 to 5, the ended-process marker included

constexpr int FixedWidth = 444;
constexpr std::int32_t TextBufferSize = 30;

void SetPicture(gui::TTreeNode& node, int picture) {
  node.SetImageIndex(picture);
  node.SetSelectedIndex(picture);
}

// The text a query writes into a zeroed buffer of 30 bytes, up to its first NUL.
template <class Query>
std::string ReadWindowText(Query query) {
  std::array<char, TextBufferSize> buffer{};
  query(buffer.data(), TextBufferSize);
  buffer.back() = '\0';
  return buffer.data();
}

// A build under way: the tree's drawing suspended and its button disabled, both undone
// however the build ends, so that an error escaping it leaves the window usable.
class BuildInProgress {
 public:
  BuildInProgress(gui::TTreeNodes& items, gui::TButton& button) : items_(items), button_(button) {
    items_.BeginUpdate();
    button_.SetEnabled(false);
  }
  ~BuildInProgress() {
    items_.EndUpdate();
    button_.SetEnabled(true);
  }
  BuildInProgress(const BuildInProgress&) = delete;
  BuildInProgress& operator=(const BuildInProgress&) = delete;

 private:
  gui::TTreeNodes& items_;
  gui::TButton& button_;
};

}  // namespace

// Collects a thread's windows as the unsigned decimal text of their handles.
sys::Bool EnumHandles(sys::Hwnd window, std::intptr_t list) {
  reinterpret_cast<gui::TStringList*>(list)->Add(sys::DecimalText(window));
  return 1;
}

// The non-visual components the stored form creates by class name. Registering them here,
// rather than from their own units, keeps a linker that drops unreferenced units from
// leaving them out.
void RegisterOwnedClasses() {
  gui::RegisterComponentClass<TTaskuri>("TTaskuri");
  gui::RegisterComponentClass<TAboutComp>("TAboutComp");
}

TForm1::TForm1(gui::TComponent* owner, sys::IToolHelp& toolHelp, sys::IProcesses& processes,
               sys::IWindowManager& windows, sys::IFiles& files)
    : gui::TForm(owner), toolHelp_(toolHelp), processes_(processes), windows_(windows), files_(files) {
  RegisterOwnedClasses();
  PublishMethods();
  gui::ReadComponent(*this, StoredForm1());
  BindFields();
}

void TForm1::PublishMethods() {
  using Notify = void(gui::TComponent*);
  using Key = void(gui::TComponent*, std::uint16_t&, gui::TShiftState);
  const auto notify = [this](const char* name, void (TForm1::*method)(gui::TComponent*)) {
    methods_.Publish<Notify>(name, [this, method](gui::TComponent* sender) { (this->*method)(sender); });
  };
  const auto key = [this](const char* name,
                          void (TForm1::*method)(gui::TComponent*, std::uint16_t&, gui::TShiftState)) {
    methods_.Publish<Key>(name,
                          [this, method](gui::TComponent* sender, std::uint16_t& k, gui::TShiftState shift) {
                            (this->*method)(sender, k, shift);
                          });
  };
  notify("Tarmelon1Click", &TForm1::Tarmelon1Click);
  notify("Button3Click", &TForm1::Button3Click);
  methods_.Publish<void(gui::TComponent*, bool&)>(
      "FormCloseQuery",
      [this](gui::TComponent* sender, bool& canClose) { FormCloseQuery(sender, canClose); });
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
  methods_.Publish<void(gui::TComponent*, int&, int&, bool&)>(
      "FormCanResize", [this](gui::TComponent* sender, int& width, int& height, bool& resize) {
        FormCanResize(sender, width, height, resize);
      });
}

void TForm1::BindFields() {
  using gui::FindOwned;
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
  return {ListaTask, ImageList1, ImageList2, Button4, false, false};
}

TForm1::TaskTree TForm1::RightTree() const {
  return {ListaTask1, ImageList3, ImageList4, Button1, true, true};
}

void TForm1::Button4Click(gui::TComponent*) {
  (void)Taskuri1->CitesteTaskuri(0);  // the baseline stands however far its walk got
  BuildTree(LeftTree());
}

void TForm1::Button1Click(gui::TComponent*) { BuildTree(RightTree()); }

void TForm1::BuildTree(const TaskTree& side) {
  gui::TTreeNodes& items = side.tree->Items();
  const BuildInProgress build(items, *side.button);
  RefillPictures(side);
  DeleteAllNodes(*side.tree);

  sys::Snapshot snapshot(toolHelp_, sys::Th32csSnapThread, 0);
  processes_.GetSystemTimeAsFileTime(&snapshotTaken_);
  gui::TTreeNode* root = items.Add(nullptr, "Task");
  SetPicture(*root, RootPicture);
  sys::ThreadEntry entry{};
  entry.dwSize = sizeof(sys::ThreadEntry);
  for (bool read = snapshot.First(entry); read; read = snapshot.Next(entry)) AddThread(side, root, entry);
  snapshot.Close();
}

void TForm1::RefillPictures(const TaskTree& side) {
  side.pictures->Clear();
  for (int index = 0; index < BasePictureCount; ++index) {
    gui::TIcon picture;
    side.sourcePictures->GetIcon(index, picture);
    side.pictures->AddIcon(picture);
  }
}

void TForm1::DeleteAllNodes(gui::TTreeView& tree) {
  while (gui::TTreeNode* first = tree.Items().GetFirstNode()) StergeNodurile(first);
}

void TForm1::AddThread(const TaskTree& side, gui::TTreeNode* root, const sys::ThreadEntry& entry) {
  const std::string threadText = sys::DecimalText(entry.th32ThreadID);
  if (side.leavesOutBaseline && only->Checked() && Taskuri1->TaskuriInitiale().Contains(threadText)) return;

  std::unique_ptr<ThreadRecord> record;
  try {
    record = records_->NewThreadRecord(entry);
  } catch (const std::bad_alloc&) {
    gui::ShowMessage("eror0");
    return;
  }
  gui::TTreeNode* process = CautNod(root, sys::DecimalText(entry.th32OwnerProcessID));
  if (!process) process = AddProcessNode(*side.tree, root, entry.th32OwnerProcessID);

  gui::TTreeNode* thread = side.tree->Items().AddChildObject(process, threadText, std::move(record));
  SetPicture(*thread, ThreadPicture);
  thread->SetStateIndex(NodeKind::Thread);

  // Every window of the thread is collected before the first one is examined.
  threadWindows_.Clear();
  windows_.EnumThreadWindows(entry.th32ThreadID, EnumHandles,
                             reinterpret_cast<std::intptr_t>(&threadWindows_));
  for (const std::string& handleText : threadWindows_.Strings())
    AddWindow(side, process, thread, sys::ParseDecimal(handleText).value_or(0));
}

gui::TTreeNode* TForm1::AddProcessNode(gui::TTreeView& tree, gui::TTreeNode* root, sys::ProcessId process) {
  auto record = std::make_unique<Myprocessw>();
  record->Proces = process;
  record->Text = "System";
  record->SnapshotTime = snapshotTaken_;
  gui::TTreeNode* node = tree.Items().AddChildObject(root, "System", std::move(record));
  SetPicture(*node, ProcessPicture);
  node->SetStateIndex(NodeKind::Process);
  processNodes_[root].emplace(process, node);
  return node;
}

void TForm1::AddWindow(const TaskTree& side, gui::TTreeNode* process, gui::TTreeNode* thread,
                       sys::Hwnd window) {
  std::unique_ptr<MyWindW> record;
  try {
    record = records_->NewWindowRecord();
  } catch (const std::bad_alloc&) {
    gui::ShowMessage("eror1");
    return;
  }
  record->Handle = window;
  record->ClassName =
      ReadWindowText([&](char* b, std::int32_t n) { return windows_.GetClassNameA(window, b, n); });
  record->Text =
      ReadWindowText([&](char* b, std::int32_t n) { return windows_.GetWindowTextA(window, b, n); });
  record->ID = static_cast<sys::Hwnd>(windows_.GetWindowLongA(window, sys::GwlHwndParent));
  record->HandleParent = windows_.GetParent(window);
  record->Visible = windows_.IsWindowVisible(window);
  record->State = windows_.IsIconic(window) ? "Minimize" : "Show Normal";
  record->Icon = windows_.GetClassLongA(window, sys::GclHIcon);

  int picture = WindowPicture;
  if (side.marksPlainWindows && record->Visible == 1 && record->Icon == 0 && record->ID == 0)
    picture = PlainWindowPicture;
  const std::string name = record->Text.empty() ? record->ClassName : record->Text;
  if (record->Icon != 0) {
    picture = AddClassIcon(*side.pictures, record->Icon);
    SetPicture(*process, picture);
    static_cast<Myprocessw*>(process->Data())->Text = name;
    process->SetText(name);
  }
  gui::TTreeNode* node = side.tree->Items().AddChildObject(thread, name, std::move(record));
  SetPicture(*node, picture);
  node->SetStateIndex(NodeKind::Window);
}

int TForm1::AddClassIcon(gui::TImageList& pictures, sys::Hicon classIcon) {
  gui::TIcon copy;  // released once the picture list holds its own copy
  copy.SetHandle(windows_.CopyIcon(classIcon));
  return pictures.AddIcon(copy);
}

gui::TTreeNode* TForm1::CautNod(gui::TTreeNode* Node, const std::string& Text) {
  const std::optional<sys::ProcessId> process = sys::ParseDecimal(Text);
  const auto underNode = processNodes_.find(Node);
  if (!process || underNode == processNodes_.end()) return nullptr;
  const auto found = underNode->second.find(*process);
  return found == underNode->second.end() ? nullptr : found->second;
}

void TForm1::StergeNodurile(gui::TTreeNode* Node) {
  for (gui::TTreeNode* child = Node->getFirstChild(); child;) {
    gui::TTreeNode* next = child->getNextSibling();
    StergeNodurile(child);
    child = next;
  }
  processNodes_.erase(Node);
  if (Node->StateIndex() == NodeKind::Process) {
    const auto underParent = processNodes_.find(Node->Parent());
    if (underParent != processNodes_.end()) {
      const auto* record = static_cast<const Myprocessw*>(Node->Data());
      const auto entry = underParent->second.find(record->Proces);
      if (entry != underParent->second.end() && entry->second == Node) underParent->second.erase(entry);
    }
  }
  Node->ReleaseData();
  Node->Delete();
}

void TForm1::FormCloseQuery(gui::TComponent*, bool& CanClose) {
  CanClose = false;
  ListaTask->Items().BeginUpdate();
  DeleteAllNodes(*ListaTask);
  ListaTask->Items().EndUpdate();
  DeleteAllNodes(*ListaTask1);
  CanClose = true;
}

void TForm1::FormCanResize(gui::TComponent*, int& NewWidth, int&, bool&) { NewWidth = FixedWidth; }

void TForm1::ListaTaskClick(gui::TComponent* Sender) {
  auto* tree = dynamic_cast<gui::TTreeView*>(Sender);
  gui::TTreeNode* node = tree ? tree->Selected() : nullptr;
  if (!node || !node->Data()) return;
  gui::TMemo* memo = tree->Name() == "ListaTask" ? Descriere : Descriere1;
  const std::optional<std::vector<std::string>> lines = DetailLines(*node);
  if (!lines) return;
  memo->Lines().Clear();
  for (const std::string& line : *lines) memo->Lines().Add(line);
}

void TForm1::ListaTaskKeyDown(gui::TComponent* Sender, std::uint16_t&, gui::TShiftState) {
  ListaTaskClick(Sender);
}

void TForm1::ListaTask1Click(gui::TComponent* Sender) { ListaTaskClick(Sender); }

void TForm1::ListaTask1KeyDown(gui::TComponent* Sender, std::uint16_t&, gui::TShiftState) {
  ListaTaskClick(Sender);
}

void TForm1::Tarmelon1Click(gui::TComponent*) { EndSelectedProcess(processes_, *ListaTask); }
void TForm1::Handlefereastra1Click(gui::TComponent*) {
  ShowSelectedWindow(windows_, *ListaTask, {sys::SwShowNormal});
}
void TForm1::Hide2Click(gui::TComponent*) { ShowSelectedWindow(windows_, *ListaTask, {sys::SwMinimize}); }
void TForm1::Hide3Click(gui::TComponent*) {
  ShowSelectedWindow(windows_, *ListaTask, {sys::SwMinimize, sys::SwHide});
}

void TForm1::Tarmelon2Click(gui::TComponent*) { EndSelectedProcess(processes_, *ListaTask1); }
void TForm1::ShowNormal1Click(gui::TComponent*) {
  ShowSelectedWindow(windows_, *ListaTask1, {sys::SwShowNormal});
}
void TForm1::Minimize1Click(gui::TComponent*) {
  ShowSelectedWindow(windows_, *ListaTask1, {sys::SwMinimize});
}
void TForm1::Hide1Click(gui::TComponent*) { ShowSelectedWindow(windows_, *ListaTask1, {sys::SwHide}); }
void TForm1::Show1Click(gui::TComponent*) { ShowSelectedWindow(windows_, *ListaTask1, {sys::SwShowNa}); }
void TForm1::Showmin1Click(gui::TComponent*) {
  ShowSelectedWindow(windows_, *ListaTask1, {sys::SwShowMinNoActive});
}

void TForm1::Button3Click(gui::TComponent*) {
  sys::ReplaceWholeFile(files_, "Taskuri.txt", TreeText(*ListaTask));
}

void TForm1::Button2Click(gui::TComponent*) { AboutComp1->ShowAbout(); }
