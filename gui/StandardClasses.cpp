// The control classes that stored forms create by name.
#include "gui/StandardClasses.h"

#include "core/StoredForm.h"
#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/ImageList.h"
#include "gui/Label.h"
#include "gui/Memo.h"
#include "gui/Panel.h"
#include "gui/PopupMenu.h"
#include "gui/Shape.h"
#include "gui/TreeView.h"

namespace gui {

void RegisterStandardClasses() {
  core::RegisterComponentClass<TButton>("TButton");
  core::RegisterComponentClass<TCheckBox>("TCheckBox");
  core::RegisterComponentClass<TMemo>("TMemo");
  core::RegisterComponentClass<TTreeView>("TTreeView");
  core::RegisterComponentClass<TPopupMenu>("TPopupMenu");
  core::RegisterComponentClass<TMenuItem>("TMenuItem");
  core::RegisterComponentClass<TImageList>("TImageList");
  core::RegisterComponentClass<TPanel>("TPanel");
  core::RegisterComponentClass<TShape>("TShape");
  core::RegisterComponentClass<TLabel>("TLabel");
}

}  // namespace gui
