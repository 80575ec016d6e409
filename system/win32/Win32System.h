// Win32 implementation of the system interface: one forward to the real function per method.
#pragma once

#include "system/System.h"

namespace sys {

class Win32System final : public ISystem {
 public:
  // Kernel handles and the last error
  Bool CloseHandle(KernelHandle handle) override;
  std::uint32_t GetLastError() override;
  void SetLastError(std::uint32_t error) override;
  std::uint32_t FormatMessageA(std::uint32_t messageId, char* buffer, std::uint32_t size) override;
  // ToolHelp
  KernelHandle CreateToolhelp32Snapshot(std::uint32_t flags, ProcessId process) override;
  Bool Thread32First(KernelHandle snapshot, ThreadEntry* entry) override;
  Bool Thread32Next(KernelHandle snapshot, ThreadEntry* entry) override;
  // The clock
  void GetSystemTimeAsFileTime(FileTime* now) override;
  void Sleep(std::uint32_t milliseconds) override;
  std::uint32_t GetTickCount() override;
  // Processes
  ProcessId GetCurrentProcessId() override;
  KernelHandle OpenProcess(std::uint32_t access, Bool inherit, ProcessId process) override;
  Bool TerminateProcess(KernelHandle process, std::uint32_t exitCode) override;
  Bool GetProcessTimes(KernelHandle process, FileTime* creation, FileTime* exit, FileTime* kernel,
                       FileTime* user) override;
  // Files
  KernelHandle CreateFileA(const char* name, std::uint32_t access, std::uint32_t share,
                           std::uint32_t creation, std::uint32_t attributes) override;
  Bool ReadFile(KernelHandle file, void* buffer, std::uint32_t size, std::uint32_t* read) override;
  Bool WriteFile(KernelHandle file, const void* data, std::uint32_t size, std::uint32_t* written) override;
  Bool FlushFileBuffers(KernelHandle file) override;
  Bool GetFileInformationByHandle(KernelHandle file, FileInformation* information) override;
  Bool SetFileInformationByHandle(KernelHandle file, std::uint32_t informationClass, void* information,
                                  std::uint32_t size) override;
  std::uint32_t GetFileAttributesA(const char* name) override;
  std::int32_t MultiByteToWideChar(std::uint32_t codePage, std::uint32_t flags, const char* text,
                                   std::int32_t length, char16_t* wide, std::int32_t wideLength) override;
  // Windows
  Bool EnumThreadWindows(ThreadId thread, EnumWindowsCallback callback, std::intptr_t context) override;
  std::intptr_t SendMessageTimeoutA(Hwnd window, std::uint32_t message, std::uintptr_t wParam,
                                    std::intptr_t lParam, std::uint32_t flags, std::uint32_t timeout,
                                    std::uintptr_t* result) override;
  Bool IsWindowVisible(Hwnd window) override;
  Bool IsIconic(Hwnd window) override;
  std::int32_t GetWindowLongA(Hwnd window, std::int32_t index) override;
  std::int32_t SetWindowLongA(Hwnd window, std::int32_t index, std::int32_t value) override;
  std::int32_t GetWindowTextA(Hwnd window, char* buffer, std::int32_t size) override;
  std::int32_t GetClassNameA(Hwnd window, char* buffer, std::int32_t size) override;
  std::uint32_t GetClassLongA(Hwnd window, std::int32_t index) override;
  Hwnd GetParent(Hwnd window) override;
  Hwnd GetForegroundWindow() override;
  Bool ShowWindow(Hwnd window, std::int32_t command) override;
  Bool ShowWindowAsync(Hwnd window, std::int32_t command) override;
  Bool SetWindowPos(Hwnd window, Hwnd insertAfter, std::int32_t x, std::int32_t y, std::int32_t cx,
                    std::int32_t cy, std::uint32_t flags) override;
  Hwnd FindWindowA(const char* className, const char* windowName) override;
  Bool PostMessageA(Hwnd window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override;
  Bool GetCursorPos(Point* point) override;
  std::intptr_t DefWindowProcA(Hwnd window, std::uint32_t message, std::uintptr_t wParam,
                               std::intptr_t lParam) override;
  // Atoms
  Atom GlobalFindAtomA(const char* name) override;
  Atom GlobalAddAtomA(const char* name) override;
  Atom GlobalDeleteAtom(Atom atom) override;
  // The shell
  Bool Shell_NotifyIconA(std::uint32_t message, NotifyIconData* data) override;
};

}  // namespace sys
