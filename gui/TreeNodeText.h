// A node's text in 16 bytes, NUL-terminated for the control: up to 15 characters in place,
// which holds nearly every node text (thread numbers, "System", class names), a longer one on
// the heap. A string of the library takes 24 bytes in the 32-bit program and 32 natively.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace gui {

class TTreeNodeText {
 public:
  explicit TTreeNodeText(std::string_view text);
  ~TTreeNodeText() { Release(); }
  TTreeNodeText(const TTreeNodeText&) = delete;
  TTreeNodeText& operator=(const TTreeNodeText&) = delete;

  void Assign(std::string_view text);
  // NUL-terminated: its data() is CStr().
  std::string_view View() const { return {CStr(), Size()}; }
  const char* CStr() const { return OnHeap() ? HeapChars() : bytes_; }

 private:
  static constexpr std::size_t Bytes = 16;
  static constexpr std::size_t InPlace = Bytes - 1;
  // The last byte: InPlace less the length of a text in place, so that it is the NUL of a
  // text of InPlace characters; OnHeapMark for a text on the heap, whose pointer and length
  // the first bytes hold.
  static constexpr unsigned char OnHeapMark = 0xFF;

  bool OnHeap() const { return static_cast<unsigned char>(bytes_[InPlace]) == OnHeapMark; }
  std::size_t Size() const;
  char* HeapChars() const;
  void Release();

  alignas(void*) char bytes_[Bytes];
};

static_assert(sizeof(TTreeNodeText) == 16);

}  // namespace gui
