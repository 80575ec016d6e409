// Text to the clipboard: the memory is the clipboard's once SetClipboardData has taken it, and
// the caller's to free when it has not.
#include "gui/win32/Win32Clipboard.h"

#include <windows.h>

#include <cstring>

#include "system/win32/NativeHandles.h"

namespace gui::win32 {
namespace {

bool PutText(const std::string& text) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  if (!memory) return false;
  if (void* bytes = GlobalLock(memory)) {
    std::memcpy(bytes, text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
    if (SetClipboardData(CF_TEXT, memory)) return true;
  }
  GlobalFree(memory);
  return false;
}

}  // namespace

bool Win32ClipboardPeer::SetText(const std::string& text, sys::Hwnd owner) {
  if (!OpenClipboard(sys::ToNative<HWND>(owner))) return false;
  const bool put = EmptyClipboard() && PutText(text);
  CloseClipboard();
  return put;
}

}  // namespace gui::win32
