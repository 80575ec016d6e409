// The program: the application object, the main window from its stored settings, the
// message loop. No command line is read.
#include "app/Tarmelon1.h"
#include "gui/Application.h"
#include "gui/win32/Win32Backend.h"
#include "system/win32/Win32System.h"

int main() {
  sys::Win32System system;
  sys::UseSystem(system);
  gui::Win32Backend backend;
  gui::UseBackend(backend);

  gui::Application->Initialize();
  gui::Application->SetTitle("Tarmelon");
  gui::Application->CreateForm(Form1);
  gui::Application->Run();
  return 0;
}
