// Whole files through the system. A file is replaced only once its new content is entirely on
// disk beside it, so a save that fails leaves the previous file as it was.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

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

// Writes the bytes to a file made beside `name` under a name that nothing had, then puts it in
// place of `name` by one replacing rename; no other file is touched. Throws EFCreateError
// "Cannot create file <name>" when the file cannot be made or put in place, EWriteError
// naming the failure when a write or the close fails or stores fewer bytes than asked.
void ReplaceWholeFile(IFiles& files, const std::string& name, const std::string& bytes);

}  // namespace sys
