// The global atom table: names shared by every program of the session.
#pragma once

#include "system/Calls.h"
#include "system/Types.h"

namespace sys {

#define SYS_ATOM_CALLS(X)                              \
  X(Atom, GlobalFindAtomA, (const char* name), (name)) \
  X(Atom, GlobalAddAtomA, (const char* name), (name))  \
  X(Atom, GlobalDeleteAtom, (Atom atom), (atom))

class IAtoms {
 public:
  SYS_ATOM_CALLS(SYS_DECLARE_CALL)

 protected:
  ~IAtoms() = default;
};

IAtoms& Atoms();  // the process-wide system's

}  // namespace sys
