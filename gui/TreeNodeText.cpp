// Node texts in place or on the heap.
#include "gui/TreeNodeText.h"

#include <cstring>

namespace gui {

TTreeNodeText::TTreeNodeText(std::string_view text) {
  bytes_[InPlace] = static_cast<char>(InPlace);  // empty, in place
  bytes_[0] = '\0';
  Assign(text);
}

std::size_t TTreeNodeText::Size() const {
  if (!OnHeap()) return InPlace - static_cast<unsigned char>(bytes_[InPlace]);
  std::uint32_t size;
  std::memcpy(&size, bytes_ + sizeof(char*), sizeof size);
  return size;
}

char* TTreeNodeText::HeapChars() const {
  char* chars;
  std::memcpy(&chars, bytes_, sizeof chars);
  return chars;
}

void TTreeNodeText::Release() {
  if (OnHeap()) delete[] HeapChars();
}

// The new text is copied before the old one goes, which it may be part of.
void TTreeNodeText::Assign(std::string_view text) {
  if (text.size() <= InPlace) {
    char* old = OnHeap() ? HeapChars() : nullptr;
    std::memmove(bytes_, text.data(), text.size());
    delete[] old;
    bytes_[text.size()] = '\0';
    bytes_[InPlace] = static_cast<char>(InPlace - text.size());
    return;
  }
  char* chars = new char[text.size() + 1];
  std::memcpy(chars, text.data(), text.size());
  chars[text.size()] = '\0';
  Release();
  const auto size = static_cast<std::uint32_t>(text.size());
  std::memcpy(bytes_, &chars, sizeof chars);
  std::memcpy(bytes_ + sizeof(char*), &size, sizeof size);
  bytes_[InPlace] = static_cast<char>(OnHeapMark);
}

}  // namespace gui
