// The main window: two task trees side by side, a details memo under each, their context
// menus, and the row of buttons along the bottom edge.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/NodeRecords.h"
#include "app/TaskTreeBuilder.h"
#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/Form.h"
#include "gui/ImageList.h"
#include "gui/Memo.h"
#include "gui/PopupMenu.h"
#include "gui/TreeView.h"
#include "system/Clock.h"
#include "system/Files.h"
#include "system/Processes.h"
#include "system/System.h"
#include "system/ToolHelp.h"
#include "system/WindowManager.h"

class TTaskuri;
class TAboutComp;

class TForm1 : public gui::TForm {
 public:
  explicit TForm1(core::TComponent* owner);

  // Published fields, in declaration order; the controls are owned by the form.
  gui::TPopupMenu* PopupMenu1 = nullptr;
  gui::TMenuItem* Tarmelon1 = nullptr;
  gui::TMenuItem* Leave1 = nullptr;
  gui::TMenuItem* Handlefereastra1 = nullptr;
  gui::TButton* Button3 = nullptr;
  gui::TButton* Button4 = nullptr;
  gui::TTreeView* ListaTask = nullptr;
  gui::TImageList* ImageList1 = nullptr;
  gui::TImageList* ImageList2 = nullptr;
  gui::TMenuItem* Hide2 = nullptr;
  gui::TMenuItem* Hide3 = nullptr;
  gui::TMemo* Descriere = nullptr;
  gui::TTreeView* ListaTask1 = nullptr;
  gui::TMemo* Descriere1 = nullptr;
  gui::TButton* Button1 = nullptr;
  gui::TImageList* ImageList3 = nullptr;
  gui::TImageList* ImageList4 = nullptr;
  gui::TPopupMenu* PopupMenu2 = nullptr;
  gui::TMenuItem* Tarmelon2 = nullptr;
  gui::TMenuItem* N1 = nullptr;
  gui::TMenuItem* ShowNormal1 = nullptr;
  gui::TMenuItem* Minimize1 = nullptr;
  gui::TMenuItem* Hide1 = nullptr;
  gui::TMenuItem* Show1 = nullptr;
  gui::TMenuItem* Showmin1 = nullptr;
  TTaskuri* Taskuri1 = nullptr;
  gui::TCheckBox* only = nullptr;
  TAboutComp* AboutComp1 = nullptr;
  gui::TButton* Button2 = nullptr;

  // Published methods, in declaration order.
  void Tarmelon1Click(core::TComponent* Sender);
  void Button3Click(core::TComponent* Sender);
  void FormCloseQuery(core::TComponent* Sender, bool& CanClose);
  void Button4Click(core::TComponent* Sender);
  void StergeNodurile(gui::TTreeNode* Node);
  gui::TTreeNode* CautNod(gui::TTreeNode* Node, const std::string& Text);
  void Handlefereastra1Click(core::TComponent* Sender);
  void Hide3Click(core::TComponent* Sender);
  void Hide2Click(core::TComponent* Sender);
  void ListaTaskClick(core::TComponent* Sender);
  void ListaTaskKeyDown(core::TComponent* Sender, std::uint16_t& Key, gui::TShiftState Shift);
  void Button1Click(core::TComponent* Sender);
  void Tarmelon2Click(core::TComponent* Sender);
  void ShowNormal1Click(core::TComponent* Sender);
  void Hide1Click(core::TComponent* Sender);
  void ListaTask1Click(core::TComponent* Sender);
  void ListaTask1KeyDown(core::TComponent* Sender, std::uint16_t& Key, gui::TShiftState Shift);
  void Minimize1Click(core::TComponent* Sender);
  void Show1Click(core::TComponent* Sender);
  void Showmin1Click(core::TComponent* Sender);
  void Button2Click(core::TComponent* Sender);
  void FormCanResize(core::TComponent* Sender, int& NewWidth, int& NewHeight, bool& Resize);
  // The window moved to a monitor of another DPI.
  void FormAfterMonitorDpiChanged(core::TComponent* Sender, int OldDPI, int NewDPI);
  // Keys of the whole window, before the focused control: F5 runs Last Task, Shift+F5 or
  // Ctrl+F5 First Task.
  void FormKeyDown(core::TComponent* Sender, std::uint16_t& Key, gui::TShiftState Shift);

  const core::MethodTable& Methods() const override { return methods_; }

  // Tests make record creation fail through their own factory.
  void SetRecordFactory(RecordFactory& factory) { records_ = &factory; }

 private:
  // Whether a build leaves out the threads of the baseline while "Only" is ticked.
  enum class BaselineThreads { Listed, LeftOutWhileOnly };

  // One of the two trees with the controls that its build works on.
  struct TaskTree {
    gui::TTreeView* tree;
    gui::TImageList* pictures;
    gui::TImageList* sourcePictures;
    gui::TButton* button;
    BaselineThreads baselineThreads;
    PlainWindows plainWindows;
  };

  void PublishMethods();
  void BindFields();
  TaskTree LeftTree() const;
  TaskTree RightTree() const;

  // started: the clock when the command began, the baseline included.
  void BuildTree(const TaskTree& side, std::uint32_t started);
  void RefillPictures(const TaskTree& side);
  void CopyBasePictures(const TaskTree& side, const std::function<void(int, const gui::TIcon&)>& put);
  void DeleteAllNodes(gui::TTreeView& tree);
  bool LeavesOut(const TaskTree& side, const sys::ThreadEntry& entry) const;
  // A key in a tree: Ctrl+C copies the selected node; every key refreshes the memo.
  void TreeKeyDown(core::TComponent* sender, std::uint16_t key, gui::TShiftState shift);

  // Of the system chosen when it is made: the builds walk snapshots through toolHelp_, date
  // them by clock_ and ask windows through windows_; the commands end processes through
  // processes_ and set show states through windows_, asking processes_ why one was refused;
  // "Save" writes through files_.
  sys::BoundSystem system_;
  sys::IToolHelp& toolHelp_ = system_.System();
  sys::IClock& clock_ = system_.System();
  sys::IProcesses& processes_ = system_.System();
  sys::IWindowManager& windows_ = system_.System();
  sys::IFiles& files_ = system_.System();
  core::MethodTable methods_;
  RecordFactory defaultRecords_;
  RecordFactory* records_ = &defaultRecords_;
  // How often the close has released the trees. A build's message box runs a loop of its own,
  // and the window can be closed from there; the build then finds its nodes gone and stops.
  int closes_ = 0;
  // A close came while a build delivered messages: the build closes the window when it ends.
  bool closeAfterBuild_ = false;
  bool building_ = false;
};

extern TForm1* Form1;
