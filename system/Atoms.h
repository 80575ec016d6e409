// The global atom table: names shared by every program of the session.
#pragma once

#include "system/Types.h"

namespace sys {

class IAtoms {
 public:
  virtual Atom GlobalFindAtomA(const char* name) = 0;
  virtual Atom GlobalAddAtomA(const char* name) = 0;
  virtual Atom GlobalDeleteAtom(Atom atom) = 0;

 protected:
  ~IAtoms() = default;
};

}  // namespace sys
