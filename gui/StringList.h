// An ordered, unsorted list of strings that allows duplicates. Membership is by exact text
// and answers from a hash index, so a lookup does not scan the list.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace gui {

class TStringList {
 public:
  int Count() const { return static_cast<int>(strings_.size()); }
  const std::string& operator[](int index) const { return strings_.at(static_cast<size_t>(index)); }
  const std::vector<std::string>& Strings() const { return strings_; }

  int Add(std::string text) {
    ++counts_[text];
    strings_.push_back(std::move(text));
    return Count() - 1;
  }
  void Clear() {
    strings_.clear();
    counts_.clear();
  }
  bool Contains(const std::string& text) const { return counts_.count(text) != 0; }

 private:
  std::vector<std::string> strings_;
  std::unordered_map<std::string, int> counts_;  // occurrences of each text
};

}  // namespace gui
