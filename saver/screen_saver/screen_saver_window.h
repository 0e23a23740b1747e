#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/form.h"
#include "saver/screen_saver/blank_screen_window.h"
#include "saver/screen_saver/message_rotation.h"
#include "saver/screen_saver/picture_layout.h"
#include "saver/screen_saver/pointer_position.h"

namespace porthaven {

class PlatformServices;
struct SaverState;

// screenSaverWindow: the full-screen window of saver mode, on the primary
// screen. Its timers end the splash, arm the exit, rotate the messages and
// put up an advertisement panel once a minute; once armed, input ends the
// saver. Every other screen is covered by a black window of its own.
class ScreenSaverWindow : public FormEvents {
 public:
  ScreenSaverWindow(PlatformServices& platform, SaverState& state)
      : platform_(platform), state_(state) {}
  ScreenSaverWindow(const ScreenSaverWindow&) = delete;
  ScreenSaverWindow& operator=(const ScreenSaverWindow&) = delete;

  // Loads the window from its design; the load handling lays it out and
  // sets up the messages.
  void Load();
  // Shows the window, once the other screens are covered.
  void Show();
  // Shows the pointer again and ends the program, once the exit is armed.
  void ExitIfArmed();
  // Shows the pointer again and ends the program at once, armed or not:
  // also the answer to a close request from another program or the system.
  void EndSaver();

  // --- Events ---
  void Load(Form& form) override;
  void Click(std::string_view control) override;
  void KeyDown(int keyCode) override;
  void KeyPress(char character) override;
  // Only a move of the window's own, a real one, ends the armed saver.
  void MouseMove(std::string_view control, Twips x, Twips y) override;
  // Alt+F4 counts as a key; a request from another program always ends it.
  void CloseCommand(Form& form) override;
  void CloseRequested(Form& form) override;
  void ForegroundLost() override;
  // The window takes the screen's new size and lays itself out again; the
  // black windows follow the other screens as they now are.
  void ScreensChanged() override;

 private:
  void ShowSplash();
  // The message timer's interval from DelayText, the label's centred text,
  // and the fixtures from the first.
  void SetUpMessages();
  // At 1.5 s: the logo, the players and the first message.
  void EndSplash();
  // At 3.6 s.
  void ArmExit();
  // Once a minute, for ten seconds.
  void ShowAdvertisement();
  void EndAdvertisement();
  // The splash, the logo and the players, by the screen's size.
  void LayOut();
  void CentreOnScreen(Control& panel);

  void ShowPictures(bool show);
  // The logo and the players by the screen's size, drawn smaller where
  // they would reach into the message band.
  void PlacePictures();
  void CoverOtherScreens();
  void UncoverScreens();
  // The label takes the rotation's next message.
  void ChangeMessage();
  MessageStage MessageStageNow();

  // The controls and timers of the window's design that the handlers use,
  // bound by their design names once, at load.
  struct Controls {
    explicit Controls(Form& form);
    Control& splash;         // Picture1
    Control& productLabel;   // Label3
    Control& versionLabel;   // Label4
    Control& presentsLabel;  // Label5
    Control& creditLabel;    // Label10
    Control& logo;           // PicLogo
    std::array<Control*, 4> players;  // PicPlayer1 to PicPlayer4
    // The pictures' own sizes, before any is drawn smaller.
    PictureSize logoSize;
    std::array<PictureSize, 4> playerSizes;
    Control& messageLabel;   // jokeLabel
    Control& callsAd;        // Picture2
    Control& internetAd;     // Picture3
    FormTimer& messageTimer;  // Timer1
    FormTimer& splashTimer;   // Timer2
    FormTimer& armTimer;      // Timer3
    FormTimer& adTimer;       // BigAdTimer
    FormTimer& adEndTimer;    // HideBigAd
  };

  PlatformServices& platform_;
  SaverState& state_;
  Form* form_ = nullptr;
  std::optional<Controls> controls_;
  bool exitArmed_ = false;
  PointerPosition LastPointerPosition;
  std::vector<std::unique_ptr<BlankScreenWindow>> blankScreens_;
};

}  // namespace porthaven
