// The tray host's window: a memo that logs the clicks on the notification icon and a check
// box that switches the icon off and on again. Its AboutComp1 shows the icon, with its tooltip
// and both events bound, from the stored settings, and keeps the application off the taskbar.
#pragma once

#include "components/AboutComp/AboutComp.h"
#include "gui/CheckBox.h"
#include "gui/Form.h"
#include "gui/Memo.h"

class TTrayHostForm : public gui::TForm {
 public:
  explicit TTrayHostForm(core::TComponent* owner);

  gui::TMemo* Events = nullptr;
  gui::TCheckBox* IconShown = nullptr;
  TAboutComp* AboutComp1 = nullptr;

  void AboutComp1TryIconOnClick(core::TComponent* Sender);
  void AboutComp1TryIconOnRightClick(core::TComponent* Sender, gui::TMouseButton Button,
                                     gui::TShiftState Shift, int X, int Y);
  void IconShownClick(core::TComponent* Sender);

  const core::MethodTable& Methods() const override { return methods_; }

 private:
  core::MethodTable methods_;
};
