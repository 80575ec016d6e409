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
  RegisterComponentClass<TButton>("TButton");
  RegisterComponentClass<TCheckBox>("TCheckBox");
  RegisterComponentClass<TMemo>("TMemo");
  RegisterComponentClass<TTreeView>("TTreeView");
  RegisterComponentClass<TPopupMenu>("TPopupMenu");
  RegisterComponentClass<TMenuItem>("TMenuItem");
  RegisterComponentClass<TImageList>("TImageList");
  RegisterComponentClass<TPanel>("TPanel");
  RegisterComponentClass<TShape>("TShape");
  RegisterComponentClass<TLabel>("TLabel");
}

}  // namespace gui
