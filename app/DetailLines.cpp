// The lines of the details memo. Labels are padded so that the colons line up in a
// fixed-pitch font; every number is the unsigned decimal form of its 32-bit value.
#include "app/DetailLines.h"

#include "app/NodeRecords.h"
#include "system/DecimalText.h"

namespace {

using sys::DecimalText;

std::vector<std::string> ProcessLines(const Myprocessw& process) {
  return {"Proces : " + DecimalText(process.Proces)};
}

std::vector<std::string> ThreadLines(const ThreadRecord& thread) {
  return {"Proces : " + DecimalText(thread.Entry.th32OwnerProcessID),
          "Usage  : " + DecimalText(thread.Entry.cntUsage)};
}

std::vector<std::string> WindowLines(const MyWindW& window) {
  return {"Handle       : " + DecimalText(window.Handle),
          "HandleParent : " + DecimalText(window.HandleParent),
          std::string("Style        : ") + (window.Visible != 0 ? "Visible" : "Hide"),
          "State        : " + window.State,
          "ID           : " + DecimalText(window.ID),
          "ClassName    : " + window.ClassName};
}

}  // namespace

std::optional<std::vector<std::string>> DetailLines(const gui::TTreeNode& node) {
  const gui::TNodeData* record = node.Data();
  if (!record) return std::nullopt;
  switch (node.StateIndex()) {
    case NodeKind::Process: return ProcessLines(static_cast<const Myprocessw&>(*record));
    case NodeKind::Thread: return ThreadLines(static_cast<const ThreadRecord&>(*record));
    case NodeKind::Window: return WindowLines(static_cast<const MyWindW&>(*record));
    default: return std::nullopt;
  }
}
