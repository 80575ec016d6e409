// TAboutComp, the application-shell component a host form owns: the descriptive texts of the
// About dialog, the text scrambler with its working stream, the notification-area icon with
// taskbar hiding, and the single-instance guard. Each feature has its own source file.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "components/AboutComp/Scrambler.h"
#include "components/AboutComp/UtilityWindowHandle.h"
#include "core/Component.h"
#include "gui/Events.h"
#include "system/Atoms.h"
#include "system/Files.h"
#include "system/Shell.h"
#include "system/WindowManager.h"

namespace gui {
class TIcon;
class TMemoryStream;
}  // namespace gui

// The guard's atom name, one buffer for the whole process with its terminator: the guard
// writes it, every component's teardown reads it. Empty until the guard has run.
extern std::array<char, 32> OnlyOneAtomName;

class TAboutComp : public gui::TComponent {
 public:
  // Create: the construction values go straight into the fields, with no side effects. The
  // notification icon works through windows and shell, the guard through windows and atoms,
  // the scrambler's file through files.
  explicit TAboutComp(gui::TComponent* AOwner, sys::IWindowManager& windows = sys::WindowManager(),
                      sys::IAtoms& atoms = sys::Atoms(), sys::IShell& shell = sys::Shell(),
                      sys::IFiles& files = sys::Files());
  // Destroy: the stream, the guard's atom reference, the notification icon, the icon object.
  ~TAboutComp() override;
  // Runs the single-instance guard when OnlyOne is set outside the designer.
  void Loaded() override;
  const gui::PropertyTable& Properties() const override;

  // Descriptive texts that the About dialog shows as they are when it opens.
  const std::string& TaraOras() const { return TaraOras_; }
  void SetTaraOras(std::string value) { TaraOras_ = std::move(value); }
  const std::string& Adresa() const { return Adresa_; }
  void SetAdresa(std::string value) { Adresa_ = std::move(value); }
  const std::string& Telefon() const { return Telefon_; }
  void SetTelefon(std::string value) { Telefon_ = std::move(value); }
  const std::string& EMail() const { return EMail_; }
  void SetEMail(std::string value) { EMail_ = std::move(value); }
  const std::string& Web() const { return Web_; }
  void SetWeb(std::string value) { Web_ = std::move(value); }
  const std::string& Product() const { return Product_; }
  void SetProduct(std::string value) { Product_ = std::move(value); }
  const std::string& Version() const { return Version_; }
  void SetVersion(std::string value) { Version_ = std::move(value); }
  const std::string& Copyright() const { return Copyright_; }
  void SetCopyright(std::string value) { Copyright_ = std::move(value); }
  const std::string& Comments() const { return Comments_; }
  void SetComments(std::string value) { Comments_ = std::move(value); }

  // Builds the About dialog from the descriptive texts as they are now, shows it modally and
  // frees it once the user has closed it. Unscrambling the title leaves Cheia at patru and
  // the title in StringCript and StreamCript.
  void ShowAbout();

  // The scrambler's working state: its stream, string, file name and key.
  gui::TMemoryStream& StreamCript() const { return *StreamCript_; }
  // The component takes the stream over and frees the one it held.
  void SetStreamCript(std::unique_ptr<gui::TMemoryStream> stream);
  const std::string& StringCript() const { return StringCript_; }
  void SetStringCript(std::string value) { StringCript_ = std::move(value); }
  const std::string& FileCript() const { return FileCript_; }
  void SetFileCript(std::string value) { FileCript_ = std::move(value); }
  TCheiaCriptare Cheia() const { return Cheia_; }
  void SetCheia(TCheiaCriptare value) { Cheia_ = value; }

  // Scramble or unscramble with Cheia. Input: 0 StreamCript, 1 StringCript, 2 the file
  // FileCript; any other does nothing. Output, besides StreamCript: 1 StringCript (from input
  // 1 only), 2 the file FileCript when it is named; any other nowhere.
  void Cript(std::uint8_t input, std::uint8_t output);
  void Decript(std::uint8_t input, std::uint8_t output);

  bool OnlyOne() const { return OnlyOne_; }
  void SetOnlyOne(bool value) { OnlyOne_ = value; }

  // The notification-area icon and taskbar hiding.
  bool TryIconActive() const { return TryIconActive_; }
  void SetTryIconActive(bool value);
  const gui::TIcon& TryIcon() const { return *TryIcon_; }
  // Copies the picture; the component never keeps the caller's icon object.
  void SetTryIcon(const gui::TIcon& icon);
  const std::string& TryIconToolTip() const { return TryIconToolTip_; }
  void SetTryIconToolTip(std::string value);
  const gui::TNotifyEvent& TryIconOnClick() const { return TryIconOnClick_; }
  void SetTryIconOnClick(gui::TNotifyEvent handler) { TryIconOnClick_ = std::move(handler); }
  const gui::TMouseEvent& TryIconOnRightClick() const { return TryIconOnRightClick_; }
  void SetTryIconOnRightClick(gui::TMouseEvent handler) { TryIconOnRightClick_ = std::move(handler); }
  bool HideFromTaskBar() const { return HideFromTaskBar_; }
  void SetHideFromTaskBar(bool value);
  // The hidden window that receives the icon's messages; 0 while the icon is off.
  sys::Hwnd TryIconWindow() const { return TryIconWindow_.Handle(); }

 private:
  void SwitchTryIconOn();
  void SwitchTryIconOff();
  void TryIconFill();
  void TryIconAdd();
  void TryIconModify();
  void TryIconDelete();
  std::intptr_t TryIconWndProc(std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam);
  void TryIconMouse(std::intptr_t mouseMessage);

  void RunScrambler(std::uint8_t input, std::uint8_t output, scrambler::Direction direction);
  void ScrambleStream(std::uint8_t output, std::int32_t keyCode, scrambler::Direction direction);
  void ScrambleString(std::uint8_t output, std::int32_t keyCode, scrambler::Direction direction);
  void ScrambleFile(std::uint8_t output, std::int32_t keyCode, scrambler::Direction direction);
  void PassAndSave(std::uint8_t output, std::int32_t keyCode, scrambler::Direction direction);

  sys::IWindowManager& windows_;
  sys::IAtoms& atoms_;
  sys::IShell& shell_;
  std::string TaraOras_;
  std::string Adresa_;
  std::string Telefon_;
  std::string EMail_;
  std::string Web_;
  std::string Product_;
  std::string Version_;
  std::string Copyright_;
  std::string Comments_;
  std::unique_ptr<gui::TMemoryStream> StreamCript_;
  std::string StringCript_;
  std::string FileCript_;
  TCheiaCriptare Cheia_ = TCheiaCriptare::unu;
  bool OnlyOne_ = false;
  bool TryIconActive_ = false;
  std::unique_ptr<gui::TIcon> TryIcon_;
  std::string TryIconToolTip_;
  gui::TNotifyEvent TryIconOnClick_;
  gui::TMouseEvent TryIconOnRightClick_;
  bool HideFromTaskBar_ = false;
  UtilityWindowHandle TryIconWindow_;
  sys::NotifyIconData TryIconData_{};
};
