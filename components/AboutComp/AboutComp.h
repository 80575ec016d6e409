// TAboutComp, the application-shell component a host form owns: the descriptive texts of the
// About dialog, and three features that are classes of their own: the text scrambler with
// its working stream, the notification-area icon with taskbar hiding, and the
// single-instance guard. The published properties of the features forward to them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "components/AboutComp/TextScrambler.h"
#include "components/AboutComp/SingleInstanceGuard.h"
#include "components/AboutComp/TrayIcon.h"
#include "core/Component.h"
#include "gui/Events.h"
#include "system/Atoms.h"
#include "system/Files.h"
#include "system/Shell.h"
#include "system/System.h"
#include "system/WindowManager.h"

class TAboutComp : public core::TComponent {
 public:
  // Create: the construction values go straight into the fields, with no side effects.
  explicit TAboutComp(core::TComponent* AOwner);
  // Destroy: the stream, the guard's atom reference, the notification icon, the icon object.
  ~TAboutComp() override;
  // Runs the single-instance guard when OnlyOne is set outside the designer.
  void Loaded() override;
  const core::PropertyTable& Properties() const override;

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

  // The scrambler, and its working state: its stream, string, file name and key.
  void Cript(std::uint8_t input, std::uint8_t output) { scrambler_.Cript(input, output); }
  void Decript(std::uint8_t input, std::uint8_t output) { scrambler_.Decript(input, output); }
  core::TMemoryStream& StreamCript() const { return scrambler_.Stream(); }
  // The component takes the stream over and frees the one it held.
  void SetStreamCript(std::unique_ptr<core::TMemoryStream> stream) {
    scrambler_.SetStream(std::move(stream));
  }
  const std::string& StringCript() const { return scrambler_.Text(); }
  void SetStringCript(std::string value) { scrambler_.SetText(std::move(value)); }
  const std::string& FileCript() const { return scrambler_.FileName(); }
  void SetFileCript(std::string value) { scrambler_.SetFileName(std::move(value)); }
  TCheiaCriptare Cheia() const { return scrambler_.Key(); }
  void SetCheia(TCheiaCriptare value) { scrambler_.SetKey(value); }

  bool OnlyOne() const { return guard_.On(); }
  void SetOnlyOne(bool value) { guard_.SetOn(value); }

  // The notification-area icon and taskbar hiding.
  bool TryIconActive() const { return tray_.Active(); }
  void SetTryIconActive(bool value) { tray_.SetActive(value); }
  const gui::TIcon& TryIcon() const { return tray_.Picture(); }
  // Copies the picture; the component never keeps the caller's icon object.
  void SetTryIcon(const gui::TIcon& icon) { tray_.SetPicture(icon); }
  const std::string& TryIconToolTip() const { return tray_.ToolTip(); }
  void SetTryIconToolTip(std::string value) { tray_.SetToolTip(std::move(value)); }
  const gui::TNotifyEvent& TryIconOnClick() const { return tray_.OnClick(); }
  void SetTryIconOnClick(gui::TNotifyEvent handler) { tray_.SetOnClick(std::move(handler)); }
  const gui::TMouseEvent& TryIconOnRightClick() const { return tray_.OnRightClick(); }
  void SetTryIconOnRightClick(gui::TMouseEvent handler) { tray_.SetOnRightClick(std::move(handler)); }
  bool HideFromTaskBar() const { return tray_.HideFromTaskBar(); }
  void SetHideFromTaskBar(bool value) { tray_.SetHideFromTaskBar(value); }
  // The hidden window that receives the icon's messages; 0 while the icon is off.
  sys::Hwnd TryIconWindow() const { return tray_.Window(); }

 private:
  std::string TaraOras_;
  std::string Adresa_;
  std::string Telefon_;
  std::string EMail_;
  std::string Web_;
  std::string Product_;
  std::string Version_;
  std::string Copyright_;
  std::string Comments_;
  // Of the system chosen when it is made: the notification icon works through windows and
  // shell, the guard through windows and atoms, the scrambler's stream through files, waiting
  // on the clock for a file another program holds for a moment.
  sys::BoundSystem system_;
  sys::IWindowManager& windows_ = system_.System();
  sys::IAtoms& atoms_ = system_.System();
  sys::IShell& shell_ = system_.System();
  sys::IFiles& files_ = system_.System();
  sys::IClock& clock_ = system_.System();
  // Declared in the reverse order of teardown, which each feature does in its destructor:
  // the stream goes first, then the guard's atom reference, then the notification icon.
  TrayIcon tray_;
  SingleInstanceGuard guard_;
  TextScrambler scrambler_;
};
