// The main routine of an example host: the Win32 system and controls, the application with
// its title, the host's form from its stored settings, and the message loop.
#pragma once

#include "gui/Application.h"
#include "gui/win32/Win32Backend.h"
#include "system/win32/Win32System.h"

template <class Form>
int RunHost(const char* title) {
  sys::Win32System system;
  sys::UseSystem(system);
  gui::Win32Backend backend;
  gui::UseBackend(backend);

  gui::Application->Initialize();
  gui::Application->SetTitle(title);
  Form* form = nullptr;
  gui::Application->CreateForm(form);
  gui::Application->Run();
  return 0;
}
