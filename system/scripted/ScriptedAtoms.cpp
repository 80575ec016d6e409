// The scripted system's global atom table: names without regard to case, one count of
// references each.
#include <algorithm>

#include "system/scripted/ScriptedSystem.h"

namespace sys {
namespace {

constexpr Atom NoAtom = 0;

}  // namespace

int ScriptedSystem::AtomReferences(const std::string& name) const {
  const auto found = atoms_.find(scripted::Folded(name.c_str()));
  return found == atoms_.end() ? 0 : found->second.references;
}

Atom ScriptedSystem::GlobalFindAtomA(const char* name) {
  if (Enter(__func__, std::nullopt, name)) return NoAtom;
  const auto found = atoms_.find(scripted::Folded(name));
  return found == atoms_.end() ? NoAtom : found->second.atom;
}

Atom ScriptedSystem::GlobalAddAtomA(const char* name) {
  if (Enter(__func__, std::nullopt, name)) return NoAtom;
  const auto [entry, added] = atoms_.try_emplace(scripted::Folded(name), AtomEntry{NoAtom, 0});
  if (added) entry->second.atom = ++lastAtom_;
  ++entry->second.references;
  return entry->second.atom;
}

Atom ScriptedSystem::GlobalDeleteAtom(Atom atom) {
  if (Enter(__func__, atom, atom)) return atom;
  const auto found = std::find_if(atoms_.begin(), atoms_.end(),
                                  [atom](const auto& named) { return named.second.atom == atom; });
  if (found == atoms_.end()) {
    Failed(ErrorInvalidHandle);
    return atom;
  }
  if (--found->second.references == 0) atoms_.erase(found);
  return NoAtom;
}

}  // namespace sys
