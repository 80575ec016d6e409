// The single-instance guard: the atom name from the application title, the look-up, bringing
// the other copy forward, and the reference every guarded copy holds until its teardown.
#include "components/AboutComp/SingleInstanceGuard.h"

#include <cstdio>
#include <string>

#include "gui/Application.h"

std::array<char, 32> SingleInstanceGuard::OnlyOneAtomName{};

namespace {

// While it ends, a second copy's application window carries this caption, so that the search
// by the title cannot find the copy itself.
constexpr const char* EndingCaption = "destroy me";

// "OnlyOne" and at most the first 20 characters of the title.
void WriteAtomName(const std::string& title) {
  std::array<char, 32>& name = SingleInstanceGuard::OnlyOneAtomName;
  std::snprintf(name.data(), name.size(), "OnlyOne%.20s", title.c_str());
}

// Left to the other copy's thread: a copy that hangs must not keep this one from ending. The
// raise is BringWindowToTop's own SetWindowPos, made asynchronous.
void BringForward(sys::IWindowManager& windows, sys::Hwnd window) {
  if (windows.IsIconic(window))
    windows.ShowWindowAsync(window, sys::SwRestore);
  else
    windows.SetWindowPos(window, sys::HwndTop, 0, 0, 0, 0,
                         sys::SwpNoMove | sys::SwpNoSize | sys::SwpAsyncWindowPos);
}

// The atom exists, so another copy ran. A copy that is running has a window with the title:
// it is brought forward and this copy ends. Without one, the atom is a reference left behind
// by a copy that ended without its teardown (it was killed); this copy takes its title back
// and runs as the first one, or no copy could ever start again.
void MeetOtherCopy(sys::IWindowManager& windows, gui::TApplication& application) {
  const std::string title = application.Title();
  application.SetTitle(EndingCaption);
  if (const sys::Hwnd other = windows.FindWindowA(nullptr, title.c_str())) {
    BringForward(windows, other);
    application.Terminate();
  } else {
    application.SetTitle(title);
  }
}

}  // namespace

SingleInstanceGuard::~SingleInstanceGuard() {
  if (owner_.Designing() || !on_) return;
  if (const sys::Atom atom = atoms_.GlobalFindAtomA(OnlyOneAtomName.data())) atoms_.GlobalDeleteAtom(atom);
}

void SingleInstanceGuard::Loaded() const {
  if (!owner_.Designing() && on_) OnlyOneCheck(windows_, atoms_);
}

void SingleInstanceGuard::OnlyOneCheck(sys::IWindowManager& windows, sys::IAtoms& atoms) {
  gui::TApplication& application = *gui::Application;
  WriteAtomName(application.Title());
  if (atoms.GlobalFindAtomA(OnlyOneAtomName.data())) MeetOtherCopy(windows, application);
  atoms.GlobalAddAtomA(OnlyOneAtomName.data());
}
