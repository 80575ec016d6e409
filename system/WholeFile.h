// Whole files through the system. A file is replaced only once its new content is entirely on
// disk beside it, and only by the file that was written: a save that fails leaves the previous
// file as it was.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "system/Clock.h"
#include "system/Files.h"

namespace sys {

class EFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
class EFCreateError : public EFileError {
 public:
  using EFileError::EFileError;
};
class EFOpenError : public EFileError {
 public:
  using EFileError::EFileError;
};
class EWriteError : public EFileError {
 public:
  using EFileError::EFileError;
};
class EReadError : public EFileError {
 public:
  using EFileError::EFileError;
};

// Throws EFOpenError "Cannot open file <name>. <reason>" or EReadError.
std::string ReadWholeFile(IFiles& files, const std::string& name);

// Writes the bytes to a file made beside `name` under a name that nothing had, and moves that
// very file, through its handle, in place of `name`; it touches no other file. Throws
// EFCreateError "Cannot create file <name>. <reason>" when the file cannot be made or put in
// place, or when another program put something else under either name meanwhile, and
// EWriteError naming the failure when a write or the flush fails or stores fewer bytes than
// asked. A move that meets `name` open in another program is tried again for a moment,
// waiting on the clock.
void ReplaceWholeFile(IFiles& files, IClock& clock, const std::string& name, const std::string& bytes);

}  // namespace sys
