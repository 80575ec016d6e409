// The control classes that stored forms create by name.
#pragma once

namespace gui {

// Registers TButton, TCheckBox, TMemo, TTreeView, TPopupMenu, TMenuItem, TImageList, TPanel,
// TShape and TLabel; TApplication::Initialize calls it.
void RegisterStandardClasses();

}  // namespace gui
