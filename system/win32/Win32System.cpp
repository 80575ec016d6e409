// Win32 implementation of the system interface. Handles and identifiers are the 32-bit values
// of this 32-bit program, so each forward only changes the type of what it passes.
#include "system/win32/Win32System.h"

#include <windows.h>
#include <shellapi.h>
#include <tlhelp32.h>

#include <cstddef>

#include "system/win32/NativeHandles.h"

static_assert(sizeof(void*) == 4, "handles are held as 32-bit values: a 32-bit build only");
static_assert(sizeof(THREADENTRY32) == sizeof(sys::ThreadEntry), "the thread entry, field for field");
static_assert(offsetof(THREADENTRY32, th32OwnerProcessID) == offsetof(sys::ThreadEntry, th32OwnerProcessID),
              "the thread entry, field for field");
static_assert(offsetof(NOTIFYICONDATAA, szTip) == offsetof(sys::NotifyIconData, szTip),
              "the first form of the notification record");
static_assert(sizeof(POINT) == sizeof(sys::Point), "a point is two 32-bit coordinates");
static_assert(sizeof(FILETIME) == sizeof(sys::FileTime), "a file time is two 32-bit halves");
static_assert(sizeof(DWORD) == sizeof(std::uint32_t), "byte counts are 32-bit");
static_assert(sizeof(BY_HANDLE_FILE_INFORMATION) == sizeof(sys::FileInformation),
              "the file information, field for field");
static_assert(offsetof(BY_HANDLE_FILE_INFORMATION, nFileIndexLow) ==
                  offsetof(sys::FileInformation, nFileIndexLow),
              "the file information, field for field");
static_assert(offsetof(FILE_RENAME_INFO, RootDirectory) ==
                      offsetof(sys::FileRenameInformation, RootDirectory) &&
                  offsetof(FILE_RENAME_INFO, FileNameLength) ==
                      offsetof(sys::FileRenameInformation, FileNameLength) &&
                  offsetof(FILE_RENAME_INFO, FileName) == offsetof(sys::FileRenameInformation, FileName),
              "the rename record, field for field, with room for its name after it");
static_assert(sizeof(FILE_DISPOSITION_INFO) == sizeof(sys::FileDispositionInformation), "one BOOLEAN");
static_assert(FileRenameInfo == sys::FileRenameInfo && FileDispositionInfo == sys::FileDispositionInfo,
              "the classes of file information");
static_assert(sizeof(WCHAR) == sizeof(char16_t), "names are UTF-16");

namespace sys {
namespace {

// Older systems lack ToolHelp, so it is looked up in kernel32 once, when first needed.
struct ToolHelp {
  decltype(&::CreateToolhelp32Snapshot) createSnapshot;
  decltype(&::Thread32First) first;
  decltype(&::Thread32Next) next;
};

template <class Function>
Function Lookup(HMODULE module, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(::GetProcAddress(module, name)));
}

const ToolHelp& ToolHelpFunctions() {
  static const ToolHelp functions = [] {
    const HMODULE kernel = ::GetModuleHandleA("kernel32.dll");
    return ToolHelp{Lookup<decltype(ToolHelp::createSnapshot)>(kernel, "CreateToolhelp32Snapshot"),
                    Lookup<decltype(ToolHelp::first)>(kernel, "Thread32First"),
                    Lookup<decltype(ToolHelp::next)>(kernel, "Thread32Next")};
  }();
  return functions;
}

// Windows XP lacks SetFileInformationByHandle (Vista and later have it), so it too is looked
// up once: the program still starts there, and a save is refused with the system's reason.
using SetFileInformationFunction = BOOL(WINAPI*)(HANDLE, FILE_INFO_BY_HANDLE_CLASS, LPVOID, DWORD);

SetFileInformationFunction SetFileInformation() {
  static const auto function =
      Lookup<SetFileInformationFunction>(::GetModuleHandleA("kernel32.dll"), "SetFileInformationByHandle");
  return function;
}

// EnumThreadWindows calls back with the system's calling convention; this carries the call on
// to the program's own callback.
struct EnumTarget {
  EnumWindowsCallback callback;
  std::intptr_t context;
};

BOOL CALLBACK EnumTrampoline(HWND window, LPARAM target) {
  const auto* forward = reinterpret_cast<const EnumTarget*>(target);
  return forward->callback(FromNative(window), forward->context);
}

}  // namespace

KernelHandle Win32System::CreateToolhelp32Snapshot(std::uint32_t flags, ProcessId process) {
  const auto create = ToolHelpFunctions().createSnapshot;
  return create ? FromNative(create(flags, process)) : InvalidHandleValue;
}

Bool Win32System::Thread32First(KernelHandle snapshot, ThreadEntry* entry) {
  const auto first = ToolHelpFunctions().first;
  return first && first(ToNative<HANDLE>(snapshot), reinterpret_cast<THREADENTRY32*>(entry));
}

Bool Win32System::Thread32Next(KernelHandle snapshot, ThreadEntry* entry) {
  const auto next = ToolHelpFunctions().next;
  return next && next(ToNative<HANDLE>(snapshot), reinterpret_cast<THREADENTRY32*>(entry));
}

Bool Win32System::CloseHandle(KernelHandle handle) { return ::CloseHandle(ToNative<HANDLE>(handle)); }

ProcessId Win32System::GetCurrentProcessId() { return ::GetCurrentProcessId(); }

KernelHandle Win32System::OpenProcess(std::uint32_t access, Bool inherit, ProcessId process) {
  return FromNative(::OpenProcess(access, inherit, process));
}

Bool Win32System::TerminateProcess(KernelHandle process, std::uint32_t exitCode) {
  return ::TerminateProcess(ToNative<HANDLE>(process), exitCode);
}

Bool Win32System::GetProcessTimes(KernelHandle process, FileTime* creation, FileTime* exit, FileTime* kernel,
                                  FileTime* user) {
  return ::GetProcessTimes(ToNative<HANDLE>(process), reinterpret_cast<FILETIME*>(creation),
                           reinterpret_cast<FILETIME*>(exit), reinterpret_cast<FILETIME*>(kernel),
                           reinterpret_cast<FILETIME*>(user));
}

void Win32System::GetSystemTimeAsFileTime(FileTime* now) {
  ::GetSystemTimeAsFileTime(reinterpret_cast<FILETIME*>(now));
}

void Win32System::Sleep(std::uint32_t milliseconds) { ::Sleep(milliseconds); }
std::uint32_t Win32System::GetTickCount() { return ::GetTickCount(); }

std::uint32_t Win32System::GetLastError() { return ::GetLastError(); }

void Win32System::SetLastError(std::uint32_t error) { ::SetLastError(error); }

Atom Win32System::GlobalFindAtomA(const char* name) { return ::GlobalFindAtomA(name); }

Atom Win32System::GlobalAddAtomA(const char* name) { return ::GlobalAddAtomA(name); }

Atom Win32System::GlobalDeleteAtom(Atom atom) { return ::GlobalDeleteAtom(atom); }

KernelHandle Win32System::CreateFileA(const char* name, std::uint32_t access, std::uint32_t share,
                                      std::uint32_t creation, std::uint32_t attributes) {
  return FromNative(::CreateFileA(name, access, share, nullptr, creation, attributes, nullptr));
}

Bool Win32System::ReadFile(KernelHandle file, void* buffer, std::uint32_t size, std::uint32_t* read) {
  return ::ReadFile(ToNative<HANDLE>(file), buffer, size, reinterpret_cast<DWORD*>(read), nullptr);
}

Bool Win32System::WriteFile(KernelHandle file, const void* data, std::uint32_t size, std::uint32_t* written) {
  return ::WriteFile(ToNative<HANDLE>(file), data, size, reinterpret_cast<DWORD*>(written), nullptr);
}

Bool Win32System::FlushFileBuffers(KernelHandle file) { return ::FlushFileBuffers(ToNative<HANDLE>(file)); }

Bool Win32System::GetFileInformationByHandle(KernelHandle file, FileInformation* information) {
  return ::GetFileInformationByHandle(ToNative<HANDLE>(file),
                                      reinterpret_cast<BY_HANDLE_FILE_INFORMATION*>(information));
}

Bool Win32System::SetFileInformationByHandle(KernelHandle file, std::uint32_t informationClass,
                                             void* information, std::uint32_t size) {
  const SetFileInformationFunction set = SetFileInformation();
  if (!set) ::SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
  return set && set(ToNative<HANDLE>(file), static_cast<FILE_INFO_BY_HANDLE_CLASS>(informationClass),
                    information, size);
}

std::uint32_t Win32System::GetFileAttributesA(const char* name) { return ::GetFileAttributesA(name); }

std::int32_t Win32System::MultiByteToWideChar(std::uint32_t codePage, std::uint32_t flags, const char* text,
                                              std::int32_t length, char16_t* wide, std::int32_t wideLength) {
  return ::MultiByteToWideChar(codePage, flags, text, length, reinterpret_cast<WCHAR*>(wide), wideLength);
}

std::uint32_t Win32System::FormatMessageA(std::uint32_t messageId, char* buffer, std::uint32_t size) {
  return ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, messageId, 0,
                          buffer, size, nullptr);
}

Bool Win32System::EnumThreadWindows(ThreadId thread, EnumWindowsCallback callback, std::intptr_t context) {
  EnumTarget target{callback, context};
  return ::EnumThreadWindows(thread, EnumTrampoline, reinterpret_cast<LPARAM>(&target));
}

std::intptr_t Win32System::SendMessageTimeoutA(Hwnd window, std::uint32_t message, std::uintptr_t wParam,
                                               std::intptr_t lParam, std::uint32_t flags,
                                               std::uint32_t timeout, std::uintptr_t* result) {
  return ::SendMessageTimeoutA(ToNative<HWND>(window), message, wParam, lParam, flags, timeout,
                               reinterpret_cast<PDWORD_PTR>(result));
}

Bool Win32System::IsWindowVisible(Hwnd window) { return ::IsWindowVisible(ToNative<HWND>(window)); }

Bool Win32System::IsIconic(Hwnd window) { return ::IsIconic(ToNative<HWND>(window)); }

std::int32_t Win32System::GetWindowLongA(Hwnd window, std::int32_t index) {
  return ::GetWindowLongA(ToNative<HWND>(window), index);
}

std::int32_t Win32System::SetWindowLongA(Hwnd window, std::int32_t index, std::int32_t value) {
  return ::SetWindowLongA(ToNative<HWND>(window), index, value);
}

std::int32_t Win32System::GetWindowTextA(Hwnd window, char* buffer, std::int32_t size) {
  return ::GetWindowTextA(ToNative<HWND>(window), buffer, size);
}

std::int32_t Win32System::GetClassNameA(Hwnd window, char* buffer, std::int32_t size) {
  return ::GetClassNameA(ToNative<HWND>(window), buffer, size);
}

std::uint32_t Win32System::GetClassLongA(Hwnd window, std::int32_t index) {
  return ::GetClassLongA(ToNative<HWND>(window), index);
}

Hwnd Win32System::GetParent(Hwnd window) { return FromNative(::GetParent(ToNative<HWND>(window))); }

Hwnd Win32System::GetForegroundWindow() { return FromNative(::GetForegroundWindow()); }

Bool Win32System::ShowWindow(Hwnd window, std::int32_t command) {
  return ::ShowWindow(ToNative<HWND>(window), command);
}

Bool Win32System::ShowWindowAsync(Hwnd window, std::int32_t command) {
  return ::ShowWindowAsync(ToNative<HWND>(window), command);
}

Bool Win32System::SetWindowPos(Hwnd window, Hwnd insertAfter, std::int32_t x, std::int32_t y, std::int32_t cx,
                               std::int32_t cy, std::uint32_t flags) {
  return ::SetWindowPos(ToNative<HWND>(window), ToNative<HWND>(insertAfter), x, y, cx, cy, flags);
}

Hwnd Win32System::FindWindowA(const char* className, const char* windowName) {
  return FromNative(::FindWindowA(className, windowName));
}

Bool Win32System::PostMessageA(Hwnd window, std::uint32_t message, std::uintptr_t wParam,
                               std::intptr_t lParam) {
  return ::PostMessageA(ToNative<HWND>(window), message, wParam, lParam);
}

Bool Win32System::GetCursorPos(Point* point) { return ::GetCursorPos(reinterpret_cast<POINT*>(point)); }

std::intptr_t Win32System::DefWindowProcA(Hwnd window, std::uint32_t message, std::uintptr_t wParam,
                                          std::intptr_t lParam) {
  return ::DefWindowProcA(ToNative<HWND>(window), message, wParam, lParam);
}

Bool Win32System::Shell_NotifyIconA(std::uint32_t message, NotifyIconData* data) {
  return ::Shell_NotifyIconA(message, reinterpret_cast<PNOTIFYICONDATAA>(data));
}

}  // namespace sys
