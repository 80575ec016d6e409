// The program: the application object, the main window from its stored settings, the
// message loop. No command line is read.
#include "app/Tarmelon1.h"
#include "gui/win32/RunApplication.h"

int main() { return gui::RunApplication("Tarmelon", Form1); }
