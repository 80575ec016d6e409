// One scrambler run: a pass over the stream, fed from the stream, the string or the named
// file, and its result given to the string or the file.
#include "components/AboutComp/TextScrambler.h"

#include <iterator>

namespace {

constexpr std::uint8_t ToString = 1;
constexpr std::uint8_t ToFile = 2;

}  // namespace

TextScrambler::TextScrambler(sys::IFiles& files, sys::IClock& clock)
    : stream_(std::make_unique<core::TMemoryStream>(files, clock)) {}

void TextScrambler::SetStream(std::unique_ptr<core::TMemoryStream> stream) {
  if (stream) stream_ = std::move(stream);
}

void TextScrambler::Cript(std::uint8_t input, std::uint8_t output) {
  Run(input, output, scrambler::Direction::Cript);
}

void TextScrambler::Decript(std::uint8_t input, std::uint8_t output) {
  Run(input, output, scrambler::Direction::Decript);
}

void TextScrambler::Run(std::uint8_t input, std::uint8_t output, scrambler::Direction direction) {
  using From = void (TextScrambler::*)(std::uint8_t, std::int32_t, scrambler::Direction);
  static constexpr From Inputs[] = {&TextScrambler::FromStream, &TextScrambler::FromText,
                                    &TextScrambler::FromFile};
  const std::int32_t keyCode = scrambler::KeyCodeOf(key_);
  if (input >= std::size(Inputs)) return;
  const From from = Inputs[input];
  (this->*from)(output, keyCode, direction);
}

void TextScrambler::FromStream(std::uint8_t output, std::int32_t keyCode, scrambler::Direction direction) {
  stream_->SetPosition(0);
  PassAndSave(output, keyCode, direction);
}

// An empty string leaves the stream and the file alone.
void TextScrambler::FromText(std::uint8_t output, std::int32_t keyCode, scrambler::Direction direction) {
  if (text_.empty()) return;
  core::TMemoryStream& stream = *stream_;
  stream.Clear();
  stream.Write(text_.data(), static_cast<std::int64_t>(text_.size()));
  PassAndSave(output, keyCode, direction);
  if (output != ToString) return;
  text_.assign(static_cast<std::size_t>(stream.Size()), '\0');
  stream.Read(text_.data(), static_cast<std::int64_t>(text_.size()));
  stream.SetPosition(0);
}

// A file that cannot be read leaves the stream empty and the error to the caller.
void TextScrambler::FromFile(std::uint8_t output, std::int32_t keyCode, scrambler::Direction direction) {
  stream_->Clear();
  stream_->LoadFromFile(fileName_);
  stream_->SetPosition(0);
  PassAndSave(output, keyCode, direction);
}

void TextScrambler::PassAndSave(std::uint8_t output, std::int32_t keyCode, scrambler::Direction direction) {
  core::TMemoryStream& stream = *stream_;
  scrambler::RunPass(scrambler::WorkOn(stream, keyCode), direction);
  stream.SetPosition(0);
  // The stream saves through the system: the file is replaced only once every byte of the
  // result is written beside it, so a failed save, an in-place rewrite of the source file
  // included, leaves the file as it was.
  if (output == ToFile && !fileName_.empty()) {
    stream.SaveToFile(fileName_);
    stream.SetPosition(0);
  }
}
