// The calls of the scripted system by name, and the rules that make chosen ones fail.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace sys {

// Whether the system has a call of this name.
bool IsCall(std::string_view call);
// Whether a call of this name can fail at all; GetLastError, for one, cannot.
bool CanFail(const std::string& call);
// The last error a failing call of this name leaves, as the real call would.
std::uint32_t FailureError(const std::string& call);

// Makes calls of one name fail: every one, or only the nth of those that match, or only those
// about one subject (the window, handle, process or atom the call names first). A rule
// without a name matches every call that can fail, each with its own failure's error.
class FailureRule {
 public:
  explicit FailureRule(std::string call) : call_(std::move(call)) {}
  FailureRule& OnCall(int occurrence) {  // 1 for the first matching call
    occurrence_ = occurrence;
    return *this;
  }
  FailureRule& For(std::uint32_t subject) {
    subject_ = subject;
    return *this;
  }
  FailureRule& WithError(std::uint32_t error) {
    error_ = error;
    return *this;
  }

  // Counts the call when it matches; true when this one is to fail.
  bool Strikes(const std::string& call, std::optional<std::uint32_t> subject);
  std::uint32_t Error(const std::string& call) const;

 private:
  std::string call_;  // empty: any call that can fail
  std::optional<std::uint32_t> subject_;
  int occurrence_ = 0;  // 0: every matching call
  int seen_ = 0;
  std::optional<std::uint32_t> error_;
};

}  // namespace sys
