// An ordered, unsorted list of strings that allows duplicates. Membership is by exact text
// and answers from a hash index, so a lookup does not scan the list. The index is one flat
// table of (hash, position) pairs rather than a node per text, so that a list of a hundred
// thousand thread ids stays cheap to fill, search and clear.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace core {

class TStringList {
 public:
  int Count() const { return static_cast<int>(strings_.size()); }
  const std::string& operator[](int index) const { return strings_.at(static_cast<size_t>(index)); }
  const std::vector<std::string>& Strings() const { return strings_; }

  int Add(std::string text) {
    const std::uint32_t hash = Hash(text);
    strings_.push_back(std::move(text));
    if (!Find(strings_.back(), hash)) Index(strings_.size() - 1, hash);
    return Count() - 1;
  }
  void Clear() {
    strings_.clear();
    std::fill(slots_.begin(), slots_.end(), Slot{});
    indexed_ = 0;
  }
  bool Contains(const std::string& text) const { return Find(text, Hash(text)); }

 private:
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t position = 0;  // one past the string's place in strings_; 0: a free slot
  };

  static std::uint32_t Hash(const std::string& text) {
    return static_cast<std::uint32_t>(std::hash<std::string>{}(text));
  }

  bool Find(const std::string& text, std::uint32_t hash) const {
    if (slots_.empty()) return false;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
      const Slot& slot = slots_[at];
      if (slot.position == 0) return false;
      if (slot.hash == hash && strings_[slot.position - 1] == text) return true;
    }
  }

  // Records the first string of a text; the table stays at most half full.
  void Index(std::size_t position, std::uint32_t hash) {
    if (2 * (indexed_ + 1) > slots_.size()) Grow();
    Place({hash, static_cast<std::uint32_t>(position + 1)});
    ++indexed_;
  }

  void Place(Slot entry) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = entry.hash & mask;
    while (slots_[at].position != 0) at = (at + 1) & mask;
    slots_[at] = entry;
  }

  void Grow() {
    std::vector<Slot> old(std::max<std::size_t>(16, 2 * slots_.size()));
    old.swap(slots_);
    for (const Slot& entry : old)
      if (entry.position != 0) Place(entry);
  }

  std::vector<std::string> strings_;
  std::vector<Slot> slots_;  // a power of two in size
  std::size_t indexed_ = 0;  // distinct texts in the table
};

}  // namespace core
