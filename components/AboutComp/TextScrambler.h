// The text scrambler of a shell component with its working state: a stream that every run
// works in, a string and a file name that runs take their input from and give their result
// to, and the key.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "components/AboutComp/Scrambler.h"
#include "core/MemoryStream.h"
#include "system/Files.h"

class TextScrambler {
 public:
  // An empty stream, string and file name, and the key unu; the stream reads and writes
  // files through files, waiting on clock.
  TextScrambler(sys::IFiles& files, sys::IClock& clock);

  core::TMemoryStream& Stream() const { return *stream_; }
  // Takes the stream over and frees the one it held; nothing changes for an empty pointer.
  void SetStream(std::unique_ptr<core::TMemoryStream> stream);
  const std::string& Text() const { return text_; }
  void SetText(std::string value) { text_ = std::move(value); }
  const std::string& FileName() const { return fileName_; }
  void SetFileName(std::string value) { fileName_ = std::move(value); }
  TCheiaCriptare Key() const { return key_; }
  void SetKey(TCheiaCriptare value) { key_ = value; }

  // Scramble or unscramble with the key. Input: 0 the stream, 1 the string, 2 the named
  // file; any other does nothing. Output, besides the stream: 1 the string (from input 1
  // only), 2 the named file when there is a name; any other nowhere.
  void Cript(std::uint8_t input, std::uint8_t output);
  void Decript(std::uint8_t input, std::uint8_t output);

 private:
  void Run(std::uint8_t input, std::uint8_t output, scrambler::Direction direction);
  void FromStream(std::uint8_t output, std::int32_t keyCode, scrambler::Direction direction);
  void FromText(std::uint8_t output, std::int32_t keyCode, scrambler::Direction direction);
  void FromFile(std::uint8_t output, std::int32_t keyCode, scrambler::Direction direction);
  void PassAndSave(std::uint8_t output, std::int32_t keyCode, scrambler::Direction direction);

  std::unique_ptr<core::TMemoryStream> stream_;
  std::string text_;
  std::string fileName_;
  TCheiaCriptare key_ = TCheiaCriptare::unu;
};
