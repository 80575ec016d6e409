// The narrow interface through which the program reaches kernel32, user32 and shell32.
// Methods carry the names and arguments of the Windows functions they forward to; the
// Win32 implementation is thin forwards, the scripted one serves tests. No Windows header
// is needed to use it: handles and identifiers are the 32-bit values of a 32-bit process.
#pragma once

#include <cstdint>

namespace sys {

using Hwnd = std::uint32_t;
using Hicon = std::uint32_t;
using KernelHandle = std::uint32_t;  // 0 stands for "none", as does INVALID_HANDLE_VALUE
using ProcessId = std::uint32_t;
using ThreadId = std::uint32_t;
using Atom = std::uint16_t;
using Bool = std::int32_t;

constexpr KernelHandle InvalidHandleValue = 0xFFFFFFFFu;

// ToolHelp
constexpr std::uint32_t Th32csSnapThread = 4;

// Last-error codes the program tells apart
constexpr std::uint32_t ErrorNoMoreFiles = 18;  // a snapshot walk reached its end
constexpr std::uint32_t ErrorDiskFull = 112;

// Messages and flags
constexpr std::uint32_t WmNull = 0x0000;
constexpr std::uint32_t WmActivateApp = 0x001C;
constexpr std::uint32_t WmUser = 0x0400;
constexpr std::uint32_t WmLButtonUp = 0x0202;
constexpr std::uint32_t WmRButtonUp = 0x0205;
constexpr std::uint32_t SmtoAbortIfHung = 0x0002;
constexpr std::int32_t GwlHwndParent = -8;
constexpr std::int32_t GwlExStyle = -20;
constexpr std::int32_t GclHIcon = -14;
constexpr std::uint32_t WsExToolWindow = 0x00000080;
constexpr std::uint32_t WsExControlParent = 0x00010000;
constexpr Hwnd HwndBottom = 1;
constexpr std::uint32_t SwpNoActivate = 0x0010;

// Show states
constexpr std::int32_t SwHide = 0;
constexpr std::int32_t SwShowNormal = 1;
constexpr std::int32_t SwMinimize = 6;
constexpr std::int32_t SwShowMinNoActive = 7;
constexpr std::int32_t SwShowNa = 8;
constexpr std::int32_t SwRestore = 9;

// Process access rights
constexpr std::uint32_t ProcessTerminate = 0x0001;
constexpr std::uint32_t ProcessQueryLimitedInformation = 0x1000;

// Files
constexpr std::uint32_t GenericRead = 0x80000000u;
constexpr std::uint32_t GenericWrite = 0x40000000u;
constexpr std::uint32_t FileShareRead = 0x00000001u;
constexpr std::uint32_t CreateAlways = 2;
constexpr std::uint32_t OpenExisting = 3;
constexpr std::uint32_t FileAttributeReadonly = 0x00000001u;
constexpr std::uint32_t FileAttributeNormal = 0x00000080u;
constexpr std::uint32_t InvalidFileAttributes = 0xFFFFFFFFu;
constexpr std::uint32_t MovefileReplaceExisting = 0x00000001u;
constexpr std::uint32_t MovefileWriteThrough = 0x00000008u;

// Shell notification area
constexpr std::uint32_t NimAdd = 0;
constexpr std::uint32_t NimModify = 1;
constexpr std::uint32_t NimDelete = 2;
constexpr std::uint32_t NifMessage = 1;
constexpr std::uint32_t NifIcon = 2;
constexpr std::uint32_t NifTip = 4;

// The system's thread entry, field for field.
struct ThreadEntry {
  std::uint32_t dwSize;
  std::uint32_t cntUsage;
  std::uint32_t th32ThreadID;
  std::uint32_t th32OwnerProcessID;
  std::int32_t tpBasePri;
  std::int32_t tpDeltaPri;
  std::uint32_t dwFlags;
};
static_assert(sizeof(ThreadEntry) == 28, "the thread entry is seven 32-bit fields");

// The notification record in its first, 88-byte form.
struct NotifyIconData {
  std::uint32_t cbSize;
  Hwnd hWnd;
  std::uint32_t uID;
  std::uint32_t uFlags;
  std::uint32_t uCallbackMessage;
  Hicon hIcon;
  char szTip[64];
};
static_assert(sizeof(NotifyIconData) == 88, "the first form of the notification record");

struct Point {
  std::int32_t x;
  std::int32_t y;
};

struct FileTime {
  std::uint32_t dwLowDateTime;
  std::uint32_t dwHighDateTime;
};

// Called once per window by EnumThreadWindows; returning 0 stops the enumeration.
using EnumWindowsCallback = Bool (*)(Hwnd window, std::intptr_t context);

class ISystem {
 public:
  virtual ~ISystem() = default;

  // kernel32
  virtual KernelHandle CreateToolhelp32Snapshot(std::uint32_t flags, ProcessId process) = 0;
  virtual Bool Thread32First(KernelHandle snapshot, ThreadEntry* entry) = 0;
  virtual Bool Thread32Next(KernelHandle snapshot, ThreadEntry* entry) = 0;
  virtual Bool CloseHandle(KernelHandle handle) = 0;
  virtual KernelHandle OpenProcess(std::uint32_t access, Bool inherit, ProcessId process) = 0;
  virtual Bool TerminateProcess(KernelHandle process, std::uint32_t exitCode) = 0;
  virtual Bool GetProcessTimes(KernelHandle process, FileTime* creation, FileTime* exit,
                               FileTime* kernel, FileTime* user) = 0;
  virtual void GetSystemTimeAsFileTime(FileTime* now) = 0;
  virtual std::uint32_t GetLastError() = 0;
  virtual Atom GlobalFindAtomA(const char* name) = 0;
  virtual Atom GlobalAddAtomA(const char* name) = 0;
  virtual Atom GlobalDeleteAtom(Atom atom) = 0;
  // No security attributes and no template file.
  virtual KernelHandle CreateFileA(const char* name, std::uint32_t access, std::uint32_t share,
                                   std::uint32_t creation, std::uint32_t attributes) = 0;
  virtual Bool ReadFile(KernelHandle file, void* buffer, std::uint32_t size, std::uint32_t* read) = 0;
  virtual Bool WriteFile(KernelHandle file, const void* data, std::uint32_t size,
                         std::uint32_t* written) = 0;
  virtual Bool MoveFileExA(const char* from, const char* to, std::uint32_t flags) = 0;
  virtual Bool DeleteFileA(const char* name) = 0;
  // InvalidFileAttributes when there is no such file.
  virtual std::uint32_t GetFileAttributesA(const char* name) = 0;
  // The system's text for an error code, inserts ignored; its length, 0 when it has none.
  virtual std::uint32_t FormatMessageA(std::uint32_t messageId, char* buffer, std::uint32_t size) = 0;

  // user32
  virtual Bool EnumThreadWindows(ThreadId thread, EnumWindowsCallback callback,
                                 std::intptr_t context) = 0;
  virtual std::intptr_t SendMessageTimeoutA(Hwnd window, std::uint32_t message,
                                            std::uintptr_t wParam, std::intptr_t lParam,
                                            std::uint32_t flags, std::uint32_t timeout,
                                            std::uintptr_t* result) = 0;
  virtual Bool IsWindowVisible(Hwnd window) = 0;
  virtual Bool IsIconic(Hwnd window) = 0;
  virtual std::int32_t GetWindowLongA(Hwnd window, std::int32_t index) = 0;
  virtual std::int32_t SetWindowLongA(Hwnd window, std::int32_t index, std::int32_t value) = 0;
  virtual std::int32_t GetWindowTextA(Hwnd window, char* buffer, std::int32_t size) = 0;
  virtual std::int32_t GetClassNameA(Hwnd window, char* buffer, std::int32_t size) = 0;
  virtual std::uint32_t GetClassLongA(Hwnd window, std::int32_t index) = 0;
  virtual Hwnd GetParent(Hwnd window) = 0;
  virtual Hwnd GetForegroundWindow() = 0;
  virtual Hicon CopyIcon(Hicon icon) = 0;
  virtual Bool ShowWindow(Hwnd window, std::int32_t command) = 0;
  virtual Bool SetWindowPos(Hwnd window, Hwnd insertAfter, std::int32_t x, std::int32_t y,
                            std::int32_t cx, std::int32_t cy, std::uint32_t flags) = 0;
  virtual Bool BringWindowToTop(Hwnd window) = 0;
  virtual Hwnd FindWindowA(const char* className, const char* windowName) = 0;
  virtual Bool PostMessageA(Hwnd window, std::uint32_t message, std::uintptr_t wParam,
                            std::intptr_t lParam) = 0;
  virtual Bool GetCursorPos(Point* point) = 0;
  virtual std::intptr_t DefWindowProcA(Hwnd window, std::uint32_t message,
                                       std::uintptr_t wParam, std::intptr_t lParam) = 0;

  // shell32
  virtual Bool Shell_NotifyIconA(std::uint32_t message, NotifyIconData* data) = 0;
};

// The system the program talks to: the Win32 one in the product, a scripted one in tests.
ISystem& System();
void UseSystem(ISystem& system);

}  // namespace sys
