// Cript and Decript as a caller drives them: where the input comes from, where the result
// goes, empty inputs, and files that cannot be read, created or written, on a scripted system.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/AboutComp/AboutComp.h"
#include "core/MemoryStream.h"
#include "system/WholeFile.h"
#include "system/scripted/ScriptedSystem.h"

namespace {

using Texts = std::vector<std::string>;

// patru substitutes every byte through the first table and adds no offset.
std::string Patru(const std::string& text) {
  std::string result;
  for (char c : text)
    result += static_cast<char>(scrambler::SubstitutionTables()[0][static_cast<std::uint8_t>(c)]);
  return result;
}

class CriptTest : public ::testing::Test {
 protected:
  CriptTest() { comp.SetCheia(TCheiaCriptare::patru); }

  void FillStream(const std::string& bytes, std::int64_t position) {
    comp.StreamCript().Clear();
    comp.StreamCript().Write(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    comp.StreamCript().SetPosition(position);
  }
  std::string StreamBytes() const {
    const core::TMemoryStream& stream = comp.StreamCript();
    return std::string(reinterpret_cast<const char*>(stream.Memory()), static_cast<size_t>(stream.Size()));
  }
  std::string FileBytes(const std::string& name) const {
    const sys::ScriptedFile* file = system.File(name);
    return file ? file->content : "<none>";
  }

  sys::ScriptedSystem system;
  sys::ChosenSystem chosen{system};
  TAboutComp comp{nullptr};
};

const std::string Text = "Tarmelon";
const std::string InitialStream = std::string("str\0am", 6);
const std::string InitialFile = std::string("file\xFF\0bytes", 11);

// Each row: the selectors, and what the string, the stream and the file hold afterwards.
struct SelectorCase {
  int input;
  int output;
  std::string string;
  std::string stream;
  std::string file;
};

TEST_F(CriptTest, EachSelectorPairTakesItsInputAndGivesItsOutput) {
  const SelectorCase Cases[] = {
      {0, 0, Text, Patru(InitialStream), InitialFile},
      {0, 1, Text, Patru(InitialStream), InitialFile},
      {0, 2, Text, Patru(InitialStream), Patru(InitialStream)},
      {1, 0, Text, Patru(Text), InitialFile},
      {1, 1, Patru(Text), Patru(Text), InitialFile},
      {1, 2, Text, Patru(Text), Patru(Text)},
      {1, 7, Text, Patru(Text), InitialFile},
      {2, 0, Text, Patru(InitialFile), InitialFile},
      {2, 1, Text, Patru(InitialFile), InitialFile},
      {2, 2, Text, Patru(InitialFile), Patru(InitialFile)},
  };
  for (const SelectorCase& row : Cases) {
    SCOPED_TRACE("input " + std::to_string(row.input) + ", output " + std::to_string(row.output));
    system.AddFile("Title.bin", InitialFile);
    comp.SetFileCript("Title.bin");
    comp.SetStringCript(Text);
    FillStream(InitialStream, 3);
    comp.Cript(static_cast<std::uint8_t>(row.input), static_cast<std::uint8_t>(row.output));
    EXPECT_EQ(comp.StringCript(), row.string);
    EXPECT_EQ(StreamBytes(), row.stream);
    EXPECT_EQ(comp.StreamCript().Position(), 0);
    EXPECT_EQ(FileBytes("Title.bin"), row.file);
  }
}

TEST_F(CriptTest, AnUnknownInputSelectorDoesNothing) {
  system.AddFile("Title.bin", InitialFile);
  comp.SetFileCript("Title.bin");
  comp.SetStringCript(Text);
  FillStream(InitialStream, 3);
  system.ClearCalls();
  comp.Decript(3, 2);
  EXPECT_EQ(comp.StringCript(), Text);
  EXPECT_EQ(StreamBytes(), InitialStream);
  EXPECT_EQ(comp.StreamCript().Position(), 3);
  EXPECT_EQ(system.Calls(), Texts{});
}

TEST_F(CriptTest, AnEmptyStringLeavesStreamAndFileAlone) {
  comp.SetFileCript("Out.bin");
  FillStream(InitialStream, 3);
  for (int output : {1, 2}) {
    comp.Cript(1, static_cast<std::uint8_t>(output));
    EXPECT_EQ(comp.StringCript(), "");
    EXPECT_EQ(StreamBytes(), InitialStream);
    EXPECT_EQ(comp.StreamCript().Position(), 3);
  }
  EXPECT_EQ(system.Calls(), Texts{});
}

TEST_F(CriptTest, WithoutAFileNameNothingIsWritten) {
  comp.SetStringCript(Text);
  comp.Cript(1, 2);
  FillStream(InitialStream, 0);
  comp.Cript(0, 2);
  EXPECT_EQ(comp.StringCript(), Text);
  EXPECT_EQ(system.Calls(), Texts{});
}

TEST_F(CriptTest, AnEmptyStreamOrFileStaysEmptyAndIsWrittenEmpty) {
  comp.SetFileCript("Out.bin");
  comp.Cript(0, 2);
  EXPECT_EQ(FileBytes("Out.bin"), "");

  system.AddFile("Empty.bin", "");
  comp.SetFileCript("Empty.bin");
  comp.Decript(2, 2);
  EXPECT_EQ(StreamBytes(), "");
  EXPECT_EQ(FileBytes("Empty.bin"), "");
}

TEST_F(CriptTest, AFileThatCannotBeOpenedLeavesTheStreamEmpty) {
  for (const char* name : {"Missing.bin", ""}) {
    SCOPED_TRACE(name);
    comp.SetFileCript(name);
    comp.SetStringCript(Text);
    FillStream(InitialStream, 3);
    EXPECT_THROW(comp.Cript(2, 2), sys::EFOpenError);
    EXPECT_EQ(StreamBytes(), "");
    EXPECT_EQ(comp.StringCript(), Text);
    EXPECT_EQ(system.CallsNamed("WriteFile"), Texts{});
    EXPECT_EQ(system.File(name), nullptr);
  }
}

TEST_F(CriptTest, AFileThatCannotBeCreatedLeavesTheResultInTheStream) {
  system.AddFile("Locked.bin", InitialFile).readOnly = true;
  comp.SetFileCript("Locked.bin");
  comp.SetStringCript(Text);
  EXPECT_THROW(comp.Cript(1, 2), sys::EFCreateError);
  EXPECT_EQ(StreamBytes(), Patru(Text));
  EXPECT_EQ(FileBytes("Locked.bin"), InitialFile);
  EXPECT_EQ(system.File("Locked.bin.new"), nullptr);
}

// Rewriting the source file in place: a write that fails part-way must not leave it half old,
// half new.
TEST_F(CriptTest, AFailedRewriteOfTheSourceFileLeavesItAsItWas) {
  const std::string original(300, 'x');
  system.AddFile("Title.bin", original);
  comp.SetFileCript("Title.bin");
  system.LimitDiskSpace(100);
  EXPECT_THROW(comp.Cript(2, 2), sys::EWriteError);
  EXPECT_EQ(FileBytes("Title.bin"), original);
  EXPECT_EQ(system.File("Title.bin.new"), nullptr);
  EXPECT_EQ(StreamBytes(), Patru(original));
}

}  // namespace
