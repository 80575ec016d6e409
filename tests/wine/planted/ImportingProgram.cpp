// The control of the planted-DLL test: a program that imports UxTheme.dll and dwmapi.dll at
// load time, as any program linked against them does, and so loads whichever lies beside it.
#include <windows.h>
#include <dwmapi.h>
#include <uxtheme.h>

int main() {
  BOOL composition = FALSE;
  DwmIsCompositionEnabled(&composition);
  return SetWindowTheme(nullptr, L"", L"") == S_OK ? 0 : 1;
}
