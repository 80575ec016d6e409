// The DLLs the program loads, and from where. The program's own folder may be a Downloads
// folder with anything in it, so nothing is loaded from there: the program imports only
// known DLLs of the system at load time, restricts the search to System32 first thing, and
// loads the rest after that.
#pragma once

#include <windows.h>
#include <commctrl.h>

namespace gui::win32 {

// Takes the program's folder and the current folder out of the search of every later load:
// SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32) where the system has it (Windows 8,
// and 7 and Vista with update KB2533623); before that SetDllDirectoryW(L""), which takes out
// the current folder. The main routine calls it first.
void RestrictDllSearch();

// A DLL of System32 by its file name, its own imports searched there too; nullptr when it
// cannot be loaded. Never unloaded.
HMODULE LoadSystemLibrary(const wchar_t* name);

template <class Function>
Function BoundFunction(HMODULE module, const char* name) {
  return module ? reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)))
                : nullptr;
}

// A function of a DLL of System32, nullptr where the DLL or the function is missing.
template <class Function>
Function SystemFunction(const wchar_t* library, const char* name) {
  return BoundFunction<Function>(LoadSystemLibrary(library), name);
}

// The functions of the common controls that the backend calls. Bound at run time rather
// than imported: at load time the controls' start-up would run before the search is
// restricted, and what it loads in turn would be looked for beside the program (Wine's
// user32 does so with UxTheme.dll). Under the manifest the system gives version 6.
struct CommonControlsFunctions {
  decltype(&::InitCommonControlsEx) InitCommonControlsEx;
  decltype(&::ImageList_Create) ImageList_Create;
  decltype(&::ImageList_Destroy) ImageList_Destroy;
  decltype(&::ImageList_GetIcon) ImageList_GetIcon;
  decltype(&::ImageList_GetImageCount) ImageList_GetImageCount;
  decltype(&::ImageList_Remove) ImageList_Remove;
  decltype(&::ImageList_ReplaceIcon) ImageList_ReplaceIcon;
};

// Loads the common controls when first asked; throws std::runtime_error where they or one
// of the functions are missing.
const CommonControlsFunctions& CommonControls();

}  // namespace gui::win32
