// The system's last-error codes that this program, its scripted system and its tests name.
#pragma once

#include <cstdint>

namespace sys {

// Codes the program tells apart
constexpr std::uint32_t ErrorFileNotFound = 2;
constexpr std::uint32_t ErrorAccessDenied = 5;
constexpr std::uint32_t ErrorNoMoreFiles = 18;       // a snapshot walk reached its end
constexpr std::uint32_t ErrorSharingViolation = 32;  // another opener's share mode keeps the file
constexpr std::uint32_t ErrorFileExists = 80;        // a file was to be made under a name that is taken
// OpenProcess on a process that has ended and that nothing holds any more
constexpr std::uint32_t ErrorInvalidParameter = 87;
constexpr std::uint32_t ErrorDiskFull = 112;

// Codes the scripted system sets where the real one does, and the contract cases expect
constexpr std::uint32_t ErrorInvalidHandle = 6;
constexpr std::uint32_t ErrorNotEnoughMemory = 8;
constexpr std::uint32_t ErrorBadLength = 24;
constexpr std::uint32_t ErrorGenFailure = 31;
constexpr std::uint32_t ErrorInsufficientBuffer = 122;
constexpr std::uint32_t ErrorAlreadyExists = 183;
constexpr std::uint32_t ErrorMessageNotFound = 317;
constexpr std::uint32_t ErrorInvalidWindowHandle = 1400;
constexpr std::uint32_t ErrorTimeout = 1460;

}  // namespace sys
