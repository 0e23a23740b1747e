#pragma once

#include <optional>
#include <string_view>

#include "platform/form.h"

namespace porthaven {

class PlatformServices;
struct SaverState;

// setupWindow: the settings window of settings mode. It shows and replaces
// the delay, opens the maker's pages, offers the Internet-service installer
// and swaps its two offer panels every 20 seconds. Closing it ends the run.
class SetupWindow : public FormEvents {
 public:
  SetupWindow(PlatformServices& platform, SaverState& state) : platform_(platform), state_(state) {}
  SetupWindow(const SetupWindow&) = delete;
  SetupWindow& operator=(const SetupWindow&) = delete;

  // Loads the window (its load handling runs) and shows it without waiting.
  void Show();

  // Binds the controls and their handlers, and shows the settings.
  void Load(Form& form) override;
  void CloseRequested(Form& form) override;

 private:
  void ShowSettings();
  // OK: a delay in range is kept and saved and the window closes; any other
  // is answered with a warning, and the window stays.
  void SaveDelayAndClose();
  void Close();
  void OpenUpgradeCheck();
  void OpenSite();
  void OpenCallsOffer();
  void OpenInternetOffer();
  // Asks, then starts the maker's Internet-service installer.
  void OfferTheInstaller();
  // Every 20 seconds the other offer panel shows. The keyboard focus in
  // the offer going out goes to the same place in the one coming in.
  void SwapOffers();

  // An offer panel and the controls in it that take the keyboard focus.
  struct Offer {
    Control& panel;
    Control& link;
    Control* button;  // nullptr: the offer has none
  };

  // The controls and the timer of the window's design that the handlers
  // use, bound by their design names once, at load.
  struct Controls {
    explicit Controls(Form& form);
    Control& productLabel;   // Label1
    Control& versionLabel;   // Label2
    Control& delayBox;       // Text1
    Control& okButton;       // Command1
    Control& cancelButton;   // Command3
    Control& upgradeButton;  // Command4
    Control& siteButton;     // Command5
    Control& installButton;  // Command2
    Offer callsOffer;        // Picture1, its link Label15
    Offer internetOffer;     // Picture2, its link Label18 and Command2
    FormTimer& offerTimer;   // Timer1
  };

  PlatformServices& platform_;
  SaverState& state_;
  Form* form_ = nullptr;
  std::optional<Controls> controls_;
};

}  // namespace porthaven
