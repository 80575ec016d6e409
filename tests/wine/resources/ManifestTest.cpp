// The application manifest as the system's loader finds it: resource 1 of type RT_MANIFEST in
// each of the programs, holding the common controls 6 dependency, the DPI awareness, the
// execution level and the supported systems, and no code page of its own.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The text of the manifest resource of a program file, read without running it. The loader
// looks for a relative path along the DLL search path, so the path goes in whole.
std::string ManifestOf(const char* program) {
  char path[MAX_PATH];
  if (!GetFullPathNameA(program, MAX_PATH, path, nullptr)) return {};
  HMODULE module = LoadLibraryExA(path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!module) return {};
  std::string text;
  if (HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24))) {
    if (HGLOBAL loaded = LoadResource(module, found))
      text.assign(static_cast<const char*>(LockResource(loaded)), SizeofResource(module, found));
  }
  FreeLibrary(module);
  return text;
}

// The start tags of the elements of that local name, whatever namespace prefix they carry.
std::vector<std::string> StartTags(const std::string& xml, const std::string& name) {
  std::vector<std::string> tags;
  for (size_t at = xml.find('<'); at != std::string::npos; at = xml.find('<', at + 1)) {
    const size_t end = xml.find('>', at);
    if (end == std::string::npos) break;
    const std::string tag = xml.substr(at + 1, end - at - 1);
    const std::string qualified = tag.substr(0, tag.find_first_of(" \t\r\n/"));
    const size_t colon = qualified.find(':');
    if ((colon == std::string::npos ? qualified : qualified.substr(colon + 1)) == name) tags.push_back(tag);
  }
  return tags;
}

std::string Attribute(const std::string& tag, const std::string& name) {
  const std::string key = " " + name + "=\"";
  const size_t at = tag.find(key);
  if (at == std::string::npos) return "(none)";
  const size_t start = at + key.size();
  return tag.substr(start, tag.find('"', start) - start);
}

// The text inside the first element of that local name.
std::string ElementText(const std::string& xml, const std::string& name) {
  const std::vector<std::string> tags = StartTags(xml, name);
  if (tags.empty()) return "(none)";
  const size_t start = xml.find(tags.front()) + tags.front().size() + 1;
  return xml.substr(start, xml.find('<', start) - start);
}

class Manifest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    xml_ = ManifestOf(GetParam());
    ASSERT_FALSE(xml_.empty()) << GetParam() << " holds no manifest resource 1";
  }
  std::string xml_;
};

TEST_P(Manifest, BindsCommonControlsSix) {
  bool found = false;
  for (const std::string& identity : StartTags(xml_, "assemblyIdentity")) {
    if (Attribute(identity, "name") != "Microsoft.Windows.Common-Controls") continue;
    found = true;
    EXPECT_EQ(Attribute(identity, "version"), "6.0.0.0");
    EXPECT_EQ(Attribute(identity, "publicKeyToken"), "6595b64144ccf1df");
    EXPECT_EQ(Attribute(identity, "type"), "win32");
  }
  EXPECT_TRUE(found);
}

TEST_P(Manifest, IsPerMonitorV2AwareWithSystemAwareFallback) {
  EXPECT_EQ(ElementText(xml_, "dpiAware"), "true/pm");
  EXPECT_EQ(ElementText(xml_, "dpiAwareness"), "PerMonitorV2, System");
}

TEST_P(Manifest, RunsAsInvokerWithoutUiAccess) {
  const std::vector<std::string> levels = StartTags(xml_, "requestedExecutionLevel");
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(Attribute(levels.front(), "level"), "asInvoker");
  EXPECT_EQ(Attribute(levels.front(), "uiAccess"), "false");
}

TEST_P(Manifest, SupportsWindows7To11) {
  std::vector<std::string> ids;
  for (const std::string& os : StartTags(xml_, "supportedOS")) ids.push_back(Attribute(os, "Id"));
  const std::vector<std::string> expected = {
      "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  // Windows 7
      "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  // Windows 8
      "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  // Windows 8.1
      "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  // Windows 10 and 11
  };
  EXPECT_EQ(ids, expected);
}

// The program calls the ANSI functions on purpose: they keep the system's code page.
TEST_P(Manifest, KeepsTheSystemCodePage) { EXPECT_TRUE(StartTags(xml_, "activeCodePage").empty()); }

INSTANTIATE_TEST_SUITE_P(Programs, Manifest, ::testing::Values(TARMELON_EXE, TRAYHOST_EXE, GUARDHOST_EXE));

}  // namespace
