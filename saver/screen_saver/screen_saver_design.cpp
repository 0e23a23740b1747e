/*
 * Describes the saver's main window as plain data: small builders fill in the fields that panels,
 * labels, pictures and timers have in common, and one function lists the controls.
 * ScreenSaverWindow::Load hands the result to the platform's LoadForm; the window's load handling
 * then finds the controls by name, hooks up the timers and lays out the splash. The visible and
 * running flags given here are the starting state, with the splash up and the pictures, message
 * label and advertisements hidden. The window's timer handlers change that state from then on.
 */
#include "screen_saver_design.h"

#include "core/identity.h"
#include "saver/launch.h"
#include "core/message_delay.h"

namespace porthaven {

namespace {

// Serves both as the window's background and as text colour inside the panels, so a label in it
// can be read only on a panel's lighter fill. jokeLabel lies straight on the window and is light
// grey instead.
constexpr Colour kBlack = {Colour::Kind::Rgb, {0, 0, 0}};
constexpr Colour kAdRed = {Colour::Kind::Rgb, {192, 0, 0}};
constexpr Colour kAdBlue = {Colour::Kind::Rgb, {0, 0, 192}};
constexpr Colour kTransparent = {Colour::Kind::Transparent, {}};

FontSpec Verdana(float size, bool bold = false) { return {.name = "Verdana", .size = size, .bold = bold}; }
// The symbol font of the advertisement panels' bullets: 'l' is its round
// bullet.
FontSpec Symbols(float size) { return {.name = "Wingdings", .size = size}; }

// A label with a transparent background inside a panel.
ControlSpec PanelLabel(const char* name, const char* panel, Twips left, Twips top, Twips width,
                       Twips height, FontSpec font, Colour colour, Alignment alignment,
                       std::string caption = {}) {
  // The position counts from the panel's corner, so the labels move with their panel when it is
  // centred. The handlers show and hide the panel alone and never touch these labels' own
  // visibility.
  return {.kind = ControlKind::Label, .name = name, .parent = panel, .left = left, .top = top,
          .width = width, .height = height, .caption = std::move(caption), .font = std::move(font),
          .foreColour = colour, .backColour = kTransparent, .alignment = alignment};
}

// Takes no position, because CentreOnScreen works it out from the width and height given here: on
// a screen 15360 twips wide, the 4215 wide splash gets a left edge of about 5572. The splash is
// centred at load and an advertisement each time it is put up.
ControlSpec Panel(const char* name, Twips width, Twips height, Colour background, bool visible) {
  return {.kind = ControlKind::Panel, .name = name, .width = width, .height = height,
          .backColour = background, .visible = visible};
}

// Starts hidden and without a position: PlacePictures sets the boxes at load, and EndSplash makes
// the pictures visible. The window notes each picture's size at load, before any is drawn smaller,
// and every later layout starts from those noted sizes.
ControlSpec Image(const char* name, Twips width, Twips height) {
  // The control's name is also its image's name, so renaming one of these controls asks for a
  // different image as well.
  return {.kind = ControlKind::Picture, .name = name, .width = width, .height = height,
          .visible = false, .autoSize = true, .image = name};
}

// A symbol inside a panel: a picture of its own, drawn to fit its box.
ControlSpec PanelSymbol(const char* name, const char* panel, Twips left, Twips top, Twips size) {
  return {.kind = ControlKind::Picture, .name = name, .parent = panel, .left = left, .top = top,
          .width = size, .height = size, .image = name};
}

// The interval is in milliseconds, and a timer passed as not running waits for a handler to enable
// it. Timer2 ticks at 1.5 s and again at 3.0 s; Timer3 at 3.6 s then stops both itself and Timer2,
// before a third tick at 4.5 s. BigAdTimer runs on while a panel is up, so HideBigAd's 10 seconds
// must stay below its 60, or the next advertisement would come before the last one had gone.
ControlSpec Timer(const char* name, int interval, bool running) {
  return {.kind = ControlKind::Timer, .name = name, .interval = interval, .enabled = running};
}

constexpr Alignment kLeft = Alignment::Left;
constexpr Alignment kCentre = Alignment::Centre;

}  // namespace

FormSpec ScreenSaverDesign() {
  // Used in both the dialling steps and the large number below them, so the two agree. It is a
  // std::string because two literals cannot be joined with +.
  const std::string phoneNumber = "0808 157 0246";
  // The control names are keys: the window's Controls looks them up as written here, so a renamed
  // control has to be renamed there too. The 9600 by 7200 size is only a start, since ShowSplash
  // maximises the window.
  return {
      .name = "screenSaverWindow",
      .caption = kSaverWindowCaption,
      .width = 9600,
      .height = 7200,
      .backColour = kBlack,
      .border = BorderStyle::None,
      .minButton = false,
      .maxButton = false,
      .maximised = true,
      .showInTaskbar = false,
      .keyPreview = true,
      .screenSaver = true,
      .controls = {
          // The splash panel; the load handling sets its labels' texts.
          Panel("Picture1", 4215, 3135, Colour::Of(192, 192, 192), true),
          PanelLabel("Label5", "Picture1", 360, 0, 3615, 615, Verdana(11.25f, true), kBlack, kCentre),
          PanelLabel("Label3", "Picture1", 120, 720, 2895, 1455, Verdana(15.75f, true),
                     Colour::Of(255, 0, 0), kLeft),
          PanelLabel("Label4", "Picture1", 3120, 840, 975, 855, Verdana(26.25f, true),
                     Colour::Of(255, 0, 0), kCentre),
          PanelLabel("Label10", "Picture1", 120, 2640, 3975, 495, Verdana(8.25f), kBlack, kLeft),

          Image("PicLogo", 2310, 2820),
          Image("PicPlayer1", 1860, 2940),
          Image("PicPlayer2", 1860, 2940),
          Image("PicPlayer3", 1860, 2940),
          Image("PicPlayer4", 1860, 2940),

          {.kind = ControlKind::Label, .name = "jokeLabel", .font = Verdana(12),
           .foreColour = Colour::Of(192, 192, 192), .backColour = kTransparent, .visible = false,
           .autoSize = true},
          // Its text is the exit-armed flag: "ok" once armed.
          {.kind = ControlKind::Label, .name = "labelxx", .visible = false},

          // Advertisement: cheap international phone calls.
          Panel("Picture2", 5415, 6735, Colour::Of(255, 255, 0), false),
          PanelSymbol("PicPhone", "Picture2", 120, 120, 975),
          PanelLabel("Label12", "Picture2", 1080, 120, 4215, 1395, Verdana(20.25f), kAdRed, kCentre,
                     "Cheap International Phone Calls!"),
          PanelLabel("Label13", "Picture2", 120, 1560, 5175, 900, Verdana(12), kBlack, kLeft,
                     "Call family and friends abroad from any phone in the UK, at a fraction "
                     "of the usual price per minute."),
          PanelLabel("Label14", "Picture2", 240, 2580, 4935, 300, Verdana(9.75f, true), kAdBlue, kLeft,
                     "No contract"),
          PanelLabel("Label15", "Picture2", 240, 2880, 4935, 300, Verdana(9.75f, true), kAdBlue, kLeft,
                     "No connection fee"),
          PanelLabel("Label16", "Picture2", 240, 3180, 4935, 300, Verdana(9.75f, true), kAdBlue, kLeft,
                     "No bill to pay"),
          PanelLabel("Label17", "Picture2", 120, 3540, 5175, 300, Verdana(9.75f, true), kBlack, kLeft,
                     "Over 200 countries from 3p a minute!"),
          PanelLabel("Label18", "Picture2", 120, 3960, 5175, 855, Verdana(8.25f), kBlack, kLeft,
                     "1. Dial our access number " + phoneNumber + ".\r\n"
                     "2. Dial the full number you want, with its country code.\r\n"
                     "3. Talk - and pay only for the minutes you use."),
          PanelLabel("Label19", "Picture2", 120, 4920, 5175, 615, Verdana(20.25f, true), kAdRed,
                     kCentre, phoneNumber),
          PanelLabel("Label20", "Picture2", 120, 5640, 5175, 555, Verdana(8.25f), kBlack, kCentre,
                     "Rates for every country at " + SiteDisplay),

          // Advertisement: the maker's pay-as-you-go dial-up internet access.
          Panel("Picture3", 5415, 6735, Colour::Of(128, 255, 128), false),
          PanelSymbol("PicComputer", "Picture3", 120, 120, 975),
          PanelLabel("Label22", "Picture3", 1080, 120, 4215, 1095, Verdana(15.75f), kAdRed, kCentre,
                     "Local rate (0845) pay as you go Internet access"),
          PanelLabel("Label23", "Picture3", 120, 1320, 5175, 855, Verdana(12), kBlack, kLeft,
                     "Still paying a monthly fee for an Internet account you hardly use?"),
          PanelLabel("Label24", "Picture3", 120, 2220, 5175, 600, Verdana(12, true), kBlack, kLeft,
                     "Switch to " + CompanyName + " Internet!"),
          PanelLabel("Label25", "Picture3", 240, 2880, 300, 330, Symbols(12), kBlack, kLeft, "l"),
          PanelLabel("Label26", "Picture3", 600, 2880, 4695, 330, Verdana(12), kBlack, kLeft,
                     "No monthly fee"),
          PanelLabel("Label27", "Picture3", 240, 3240, 300, 330, Symbols(12), kBlack, kLeft, "l"),
          PanelLabel("Label28", "Picture3", 600, 3240, 4695, 330, Verdana(12), kBlack, kLeft,
                     "Pay only while you are online"),
          PanelLabel("Label29", "Picture3", 240, 3600, 300, 330, Symbols(12), kBlack, kLeft, "l"),
          PanelLabel("Label30", "Picture3", 600, 3600, 4695, 330, Verdana(12), kBlack, kLeft,
                     "Local rate anywhere in the UK"),
          PanelLabel("Label31", "Picture3", 240, 3960, 300, 330, Symbols(12), kBlack, kLeft, "l"),
          PanelLabel("Label32", "Picture3", 600, 3960, 4695, 330, Verdana(12), kBlack, kLeft,
                     "Free e-mail address"),
          PanelLabel("Label33", "Picture3", 240, 4320, 300, 330, Symbols(12), kBlack, kLeft, "l"),
          PanelLabel("Label34", "Picture3", 600, 4320, 4695, 330, Verdana(12), kBlack, kLeft,
                     "No credit card needed"),
          PanelLabel("Label35", "Picture3", 120, 4860, 5175, 375, Verdana(12, true), kBlack, kLeft,
                     "To sign up...."),
          PanelLabel("Label36", "Picture3", 120, 5280, 5175, 1335, Verdana(9.75f), kBlack, kLeft,
                     "press the Install button in the screensaver's setup screen, or visit " +
                         SiteDisplay + " for details."),

          Timer("Timer1", MessageDelay::kDefaultIntervalMs, false),
          Timer("Timer2", 1500, true),
          Timer("Timer3", 3600, true),
          Timer("BigAdTimer", 60000, true),
          Timer("HideBigAd", 10000, false),
      },
  };
}

}  // namespace porthaven
