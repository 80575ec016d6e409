// An editable multi-line text that wraps words and has no scroll bars. Lines() reads and
// writes the text the control shows, so what the user typed is what it returns.
#pragma once

#include <string>
#include <vector>

#include "gui/WinControl.h"
#include "gui/backend/MemoPeer.h"

namespace gui {

class TMemo;

// The memo's text as lines separated by carriage return and line feed.
class TMemoLines {
 public:
  explicit TMemoLines(TMemo& memo) : memo_(memo) {}
  int Count() const;
  std::string operator[](int index) const;
  int Add(const std::string& line);
  void Clear();
  // Every line followed by carriage return and line feed.
  std::string Text() const;
  std::vector<std::string> Strings() const;
  void SetStrings(const std::vector<std::string>& lines);

 private:
  TMemo& memo_;
};

class TMemo : public TWinControl {
 public:
  explicit TMemo(core::TComponent* owner);
  TMemoLines& Lines() { return lines_; }
  const TMemoLines& Lines() const { return lines_; }
  // The control's text as it stands.
  std::string Text() const;
  void SetText(const std::string& text);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly);
  // Off by default: Tab and Shift+Tab leave the memo for the next or previous control.
  bool WantTabs() const { return wantTabs_; }
  void SetWantTabs(bool wantTabs);
  const core::PropertyTable& Properties() const override;

 protected:
  std::unique_ptr<IControlPeer> CreatePeer(Backend& backend, IWindowPeer& parent) override;
  void InitializePeer() override;
  void PeerClosing() override;

 private:
  IMemoPeer* MemoPeer() const { return static_cast<IMemoPeer*>(Peer()); }
  TMemoLines lines_{*this};
  std::string text_;  // while there is no peer
  bool readOnly_ = false;
  bool wantTabs_ = false;
};

}  // namespace gui
