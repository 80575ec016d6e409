// TAboutComp's Cript and Decript: one scrambler pass over StreamCript, fed from the stream,
// StringCript or the file FileCript, and its result given to StringCript or the file.
#include <iterator>
#include <string>

#include "components/AboutComp/AboutComp.h"
#include "core/MemoryStream.h"

namespace {

constexpr std::uint8_t kToString = 1;
constexpr std::uint8_t kToFile = 2;

}  // namespace

void TAboutComp::Cript(std::uint8_t input, std::uint8_t output) {
  RunScrambler(input, output, scrambler::Direction::Cript);
}

void TAboutComp::Decript(std::uint8_t input, std::uint8_t output) {
  RunScrambler(input, output, scrambler::Direction::Decript);
}

void TAboutComp::RunScrambler(std::uint8_t input, std::uint8_t output, scrambler::Direction direction) {
  using Run = void (TAboutComp::*)(std::uint8_t, std::int32_t, scrambler::Direction);
  static constexpr Run kInputs[] = {&TAboutComp::ScrambleStream, &TAboutComp::ScrambleString,
                                    &TAboutComp::ScrambleFile};
  const std::int32_t keyCode = scrambler::KeyCodeOf(Cheia_);
  if (input >= std::size(kInputs)) return;
  const Run run = kInputs[input];
  (this->*run)(output, keyCode, direction);
}

void TAboutComp::ScrambleStream(std::uint8_t output, std::int32_t keyCode, scrambler::Direction direction) {
  StreamCript_->SetPosition(0);
  PassAndSave(output, keyCode, direction);
}

// An empty string leaves the stream and the file alone.
void TAboutComp::ScrambleString(std::uint8_t output, std::int32_t keyCode, scrambler::Direction direction) {
  if (StringCript_.empty()) return;
  gui::TMemoryStream& stream = *StreamCript_;
  stream.Clear();
  stream.Write(StringCript_.data(), static_cast<std::int64_t>(StringCript_.size()));
  PassAndSave(output, keyCode, direction);
  if (output != kToString) return;
  StringCript_.assign(static_cast<std::size_t>(stream.Size()), '\0');
  stream.Read(StringCript_.data(), static_cast<std::int64_t>(StringCript_.size()));
  stream.SetPosition(0);
}

// A file that cannot be read leaves the stream empty and the error to the caller.
void TAboutComp::ScrambleFile(std::uint8_t output, std::int32_t keyCode, scrambler::Direction direction) {
  StreamCript_->Clear();
  StreamCript_->LoadFromFile(FileCript_);
  StreamCript_->SetPosition(0);
  PassAndSave(output, keyCode, direction);
}

void TAboutComp::PassAndSave(std::uint8_t output, std::int32_t keyCode, scrambler::Direction direction) {
  gui::TMemoryStream& stream = *StreamCript_;
  scrambler::RunPass(scrambler::WorkOn(stream, keyCode), direction);
  stream.SetPosition(0);
  // The stream saves through the system: the file is replaced only once every byte of the
  // result is written beside it, so a failed save, an in-place rewrite of the source file
  // included, leaves the file as it was.
  if (output == kToFile && !FileCript_.empty()) {
    stream.SaveToFile(FileCript_);
    stream.SetPosition(0);
  }
}
