// A control's font: name, height, colour, style and character set, with a notice to its
// control whenever one of them changes.
#pragma once

#include <functional>
#include <string>

#include "gui/FontData.h"

namespace gui {

class TFont {
 public:
  const std::string& Name() const { return data_.Name; }
  void SetName(std::string name) {
    Change([&] { data_.Name = std::move(name); });
  }
  int Height() const { return data_.Height; }
  void SetHeight(int height) {
    Change([&] { data_.Height = height; });
  }
  // Points at the font's pixels per inch: -Height = Size * PixelsPerInch / 72, rounded.
  int Size() const;
  void SetSize(int points);
  int PixelsPerInch() const { return data_.PixelsPerInch; }
  // The same points at another DPI: the height scales with it.
  void ChangeScale(int toDpi, int fromDpi);
  TColor Color() const { return data_.Color; }
  void SetColor(TColor color) {
    Change([&] { data_.Color = color; });
  }
  TFontStyles Style() const { return data_.Style; }
  void SetStyle(TFontStyles style) {
    Change([&] { data_.Style = style; });
  }
  int Charset() const { return data_.Charset; }
  void SetCharset(int charset) {
    Change([&] { data_.Charset = charset; });
  }

  const TFontData& Data() const { return data_; }
  void Assign(const TFontData& data) {
    Change([&] { data_ = data; });
  }

  // Set by the control that owns the font.
  void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

 private:
  template <class Edit>
  void Change(Edit edit) {
    const TFontData before = data_;
    edit();
    if (!(before == data_) && onChange_) onChange_();
  }

  TFontData data_;
  std::function<void()> onChange_;
};

}  // namespace gui
