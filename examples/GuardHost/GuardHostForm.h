// The guard host's window: a notice, and AboutComp1 whose stored settings set OnlyOne, so
// that a second copy brings this one's window forward and ends.
#pragma once

#include "components/AboutComp/AboutComp.h"
#include "gui/Form.h"
#include "gui/Label.h"

class TGuardHostForm : public gui::TForm {
 public:
  explicit TGuardHostForm(core::TComponent* owner);

  gui::TLabel* Notice = nullptr;
  TAboutComp* AboutComp1 = nullptr;
};
