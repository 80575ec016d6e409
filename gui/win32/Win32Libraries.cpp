// DLLs from System32 and the side-by-side store only, with the lookups that systems before
// Windows 8 need.
#include "gui/win32/Win32Libraries.h"

#include <stdexcept>
#include <string>

namespace gui::win32 {
namespace {

using SetDefaultDirectories = BOOL(WINAPI*)(DWORD);
using SetDirectory = BOOL(WINAPI*)(LPCWSTR);

template <class Function>
Function KernelFunction(const char* name) {
  return BoundFunction<Function>(GetModuleHandleW(L"kernel32.dll"), name);
}

// Where SetDefaultDllDirectories exists, LoadLibraryExW takes the LOAD_LIBRARY_SEARCH_ flags.
SetDefaultDirectories DefaultDirectoriesFunction() {
  static const auto function = KernelFunction<SetDefaultDirectories>("SetDefaultDllDirectories");
  return function;
}

template <class Function>
void Bind(HMODULE module, const char* name, Function& function) {
  function = BoundFunction<Function>(module, name);
  if (!function) throw std::runtime_error(std::string("The common controls lack ") + name);
}

}  // namespace

void RestrictDllSearch() {
  if (const auto setDefault = DefaultDirectoriesFunction())
    if (setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32)) return;
  if (const auto setDirectory = KernelFunction<SetDirectory>("SetDllDirectoryW")) setDirectory(L"");
}

// Without the search flags, the full path; LOAD_WITH_ALTERED_SEARCH_PATH then looks for the
// DLL's own imports in System32 rather than in the program's folder.
HMODULE LoadSystemLibrary(const wchar_t* name) {
  if (DefaultDirectoriesFunction()) return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  wchar_t folder[MAX_PATH];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  const std::wstring path = std::wstring(folder, length) + L"\\" + name;
  return LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

// By its name, so that the program's activation context takes it from the side-by-side store.
const CommonControlsFunctions& CommonControls() {
  static const CommonControlsFunctions functions = [] {
    const HMODULE module = LoadLibraryW(L"comctl32.dll");
    if (!module) throw std::runtime_error("Cannot load the common controls (comctl32.dll)");
    CommonControlsFunctions bound{};
    Bind(module, "InitCommonControlsEx", bound.InitCommonControlsEx);
    Bind(module, "ImageList_Create", bound.ImageList_Create);
    Bind(module, "ImageList_Destroy", bound.ImageList_Destroy);
    Bind(module, "ImageList_GetIcon", bound.ImageList_GetIcon);
    Bind(module, "ImageList_GetImageCount", bound.ImageList_GetImageCount);
    Bind(module, "ImageList_Remove", bound.ImageList_Remove);
    Bind(module, "ImageList_ReplaceIcon", bound.ImageList_ReplaceIcon);
    return bound;
  }();
  return functions;
}

}  // namespace gui::win32
