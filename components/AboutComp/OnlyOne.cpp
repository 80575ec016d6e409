// The single-instance guard: the atom name from the application title, the look-up, bringing
// the other copy forward, and the reference every guarded copy holds until its teardown.
#include "components/AboutComp/OnlyOne.h"

#include <cstdio>
#include <string>

#include "components/AboutComp/AboutComp.h"
#include "gui/Application.h"

namespace {

// While it ends, a second copy's application window carries this caption, so that the search
// by the title cannot find the copy itself.
constexpr const char* EndingCaption = "destroy me";

// "OnlyOne" and at most the first 20 characters of the title.
void WriteAtomName(const std::string& title) {
  std::snprintf(OnlyOneAtomName.data(), OnlyOneAtomName.size(), "OnlyOne%.20s", title.c_str());
}

void BringForward(sys::ISystem& system, sys::Hwnd window) {
  if (system.IsIconic(window))
    system.ShowWindow(window, sys::SwRestore);
  else
    system.BringWindowToTop(window);
}

// The atom exists, so another copy ran. A copy that is running has a window with the title:
// it is brought forward and this copy ends. Without one, the atom is a reference left behind
// by a copy that ended without its teardown (it was killed); this copy takes its title back
// and runs as the first one, or no copy could ever start again.
void MeetOtherCopy(sys::ISystem& system, gui::TApplication& application) {
  const std::string title = application.Title();
  application.SetTitle(EndingCaption);
  if (const sys::Hwnd other = system.FindWindowA(nullptr, title.c_str())) {
    BringForward(system, other);
    application.Terminate();
  } else {
    application.SetTitle(title);
  }
}

}  // namespace

void OnlyOneCheck() {
  sys::ISystem& system = sys::System();
  gui::TApplication& application = *gui::Application;
  WriteAtomName(application.Title());
  if (system.GlobalFindAtomA(OnlyOneAtomName.data())) MeetOtherCopy(system, application);
  system.GlobalAddAtomA(OnlyOneAtomName.data());
}
