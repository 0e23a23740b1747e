// setupWindow's controls, in the order of its design: that order is also
// the Tab order (Text1, Command4, Command5, Command1, Command3, then the
// visible panel's controls) and the stacking order, earlier rows on top.
// A label's box hides the one below it where they overlap, so a paragraph
// that starts under a heading or a link's second line opens with a line
// break. Screen readers read the controls by their places instead, top to
// bottom, as they are seen.

#include "setup_design.h"

#include <string>

#include "core/identity.h"
#include "core/message_delay.h"

namespace porthaven {

namespace {

using enum ControlKind;

// Regular weight comes from FontSpec's own defaults, as bold and underline are not set here.
// Designated initialisers must follow the order in which the struct declares its fields, so a
// field added here has to go in its declared place.
FontSpec Verdana(float size) { return {.name = "Verdana", .size = size}; }
// Bold Verdana runs wider than regular at the same size, so a row switched to it may need a wider
// box or a second line's height. Label25 and Label26, for example, are single-line boxes 255 high.
FontSpec VerdanaBold(float size) { return {.name = "Verdana", .size = size, .bold = true}; }
// Gives only the look of a link. The two rows that use it, Label15 and Label18, set the blue
// colour, the tooltip, the pointer shape and the link flag themselves, so a new link needs all of
// those as well.
FontSpec VerdanaLink(float size) {
  return {.name = "Verdana", .size = size, .bold = true, .underline = true};
}
// Only the OK and Cancel rows name it; the other rows with text choose a Verdana size.
const FontSpec kDialogFont{};  // the platform's default dialog font

const Colour kRed = Colour::Of(255, 0, 0);
// Kept to the two link rows, so that blue text in this window means something to click.
const Colour kBlue = Colour::Of(0, 0, 255);
// Named outright for Label10 and Label23, the bold lines that follow the red ones in each offer.
// Rows that give no foreColour take ControlSpec's default instead.
const Colour kBlack = Colour::Of(0, 0, 0);
// Every label in the two offer panels has this background, so the panel's yellow or green shows
// behind the text and a panel is recoloured in its own row alone. It does not make room for
// overlapping text: Label3 covers 0 to 735 and Label4 starts at 600, so Label4's opening line
// break is what brings its words out below the heading. Label28 and Label27 share the same
// figures.
const Colour kClear = Colour::Transparent();
// The saver window's two advertisement panels use this same yellow and the green below, but write
// the values out in their own design, so a change here leaves those panels as they are.
const Colour kYellow = Colour::Of(255, 255, 0);
const Colour kLightGreen = Colour::Of(128, 255, 128);

// Each offer's heading, which also names its panel for screen readers.
const std::string kCallsHeading = "Cheap International Phone Calls";
const std::string kInternetHeading = "Pay-as-you-go Dial-Up Internet Access";

FormSpec MakeDesign() {
  return {
      .name = "setupWindow",
      .caption = "Setup",  // replaced at load
      .width = 10095,
      .height = 4875,
      .backColour = Colour::SystemMenu(),
      .border = BorderStyle::FixedSingle,
      .minButton = true,
      .maxButton = false,
      .systemColoursInHighContrast = true,
      .icon = kSetupIcon,
      .controls = {
          // --- The settings ---
          {.kind = Label, .name = "Label1", .left = 120, .top = 120, .width = 5895, .height = 855,
           .font = VerdanaBold(15.75f), .foreColour = kRed},
          {.kind = Label, .name = "Label2", .left = 6000, .top = 120, .width = 735, .height = 615,
           .font = VerdanaBold(12), .foreColour = kRed, .alignment = Alignment::Centre},
          {.kind = Frame, .name = "Frame2", .left = 120, .top = 1080, .width = 6615, .height = 3255,
           .caption = "Screensaver settings", .font = VerdanaBold(9.75f)},
          {.kind = Label, .name = "Label5", .parent = "Frame2", .left = 120, .top = 240,
           .width = 6255, .height = 255,
           .caption = "Enter the delay between each fixture and team fact/trivia:  ",
           .font = Verdana(9.75f), .backColour = kClear},
          {.kind = TextBox, .name = "Text1", .parent = "Frame2", .left = 120, .top = 600,
           .width = 855, .height = 375, .caption = std::to_string(MessageDelay::kLongestSeconds), .font = Verdana(9.75f),
           .tooltip = "Enter delay in seconds"},
          {.kind = Label, .name = "Label6", .parent = "Frame2", .left = 1080, .top = 600,
           .width = 5415, .height = 735,
           .caption = "This is measured in seconds. Enter a number between " +
                      std::to_string(MessageDelay::kShortestSeconds) + " and " +
                      std::to_string(MessageDelay::kLongestSeconds) +
                      ". Most people choose something around " +
                      std::to_string(MessageDelay::kDefaultSeconds) + " seconds.",
           .font = Verdana(9.75f)},
          {.kind = Frame, .name = "Frame1", .parent = "Frame2", .left = 120, .top = 1560,
           .width = 6375, .height = 1575, .caption = "Cool Web Features!",
           .font = Verdana(9.75f), .foreColour = kRed},
          {.kind = Button, .name = "Command4", .parent = "Frame1", .left = 360, .top = 480,
           .width = 2295, .height = 735, .caption = "Check for &upgrades (update fixture list)",
           .font = Verdana(9), .tooltip = "Update your fixture list and screensaver"},
          {.kind = Button, .name = "Command5", .parent = "Frame1", .left = 3360, .top = 480,
           .width = 2655, .height = 735, .caption = "&Visit Ashmoore Football Zone",
           .font = Verdana(9),
           .tooltip = "Visit Ashmoore for lots of great jokes, screensavers and more"},
          // Not the default button: Enter in the text box presses nothing.
          {.kind = Button, .name = "Command1", .left = 1800, .top = 4440, .width = 1215,
           .height = 375, .caption = "&OK", .font = kDialogFont,
           .tooltip = "Save settings and return to control panel"},
          {.kind = Button, .name = "Command3", .left = 3240, .top = 4440, .width = 1335,
           .height = 375, .caption = "&Cancel", .font = kDialogFont,
           .tooltip = "Leave settings unchanged", .cancelButton = true},
          {.kind = Timer, .name = "Timer1", .interval = 20000},

          // --- The calls offer, shown first ---
          {.kind = Picture, .name = "Picture1", .left = 6840, .top = 0, .width = 3255,
           .height = 4935, .caption = kCallsHeading, .backColour = kYellow},
          {.kind = Label, .name = "Label3", .parent = "Picture1", .left = 120, .top = 0,
           .width = 2895, .height = 735, .caption = kCallsHeading,
           .font = VerdanaBold(12), .backColour = kClear, .alignment = Alignment::Centre},
          {.kind = Label, .name = "Label4", .parent = "Picture1", .left = 120, .top = 600,
           .width = 2895, .height = 855,
           .caption = "\r\nCall friends and family abroad for a fraction of the usual cost.",
           .font = Verdana(8.25f), .backColour = kClear},
          {.kind = Label, .name = "Label7", .parent = "Picture1", .left = 240, .top = 1560,
           .width = 2655, .height = 255, .caption = "USA: 2p a minute!",
           .font = VerdanaBold(9.75f), .foreColour = kRed, .backColour = kClear},
          {.kind = Label, .name = "Label8", .parent = "Picture1", .left = 360, .top = 1800,
           .width = 2655, .height = 255, .caption = "Spain: 3p a minute!",
           .font = VerdanaBold(9.75f), .foreColour = kRed, .backColour = kClear},
          {.kind = Label, .name = "Label9", .parent = "Picture1", .left = 600, .top = 2040,
           .width = 2655, .height = 255, .caption = "India: 5p a minute!",
           .font = VerdanaBold(9.75f), .foreColour = kRed, .backColour = kClear},
          {.kind = Label, .name = "Label10", .parent = "Picture1", .left = 360, .top = 2280,
           .width = 2655, .height = 255, .caption = "No bills, no contract!",
           .font = VerdanaBold(9.75f), .foreColour = kBlack, .backColour = kClear},
          {.kind = Label, .name = "Label11", .parent = "Picture1", .left = 120, .top = 2640,
           .width = 2895, .height = 255, .caption = "As easy as one, two, three:",
           .font = Verdana(8.25f), .backColour = kClear},
          {.kind = Label, .name = "Label12", .parent = "Picture1", .left = 120, .top = 2880,
           .width = 2895, .height = 495,
           .caption = "1. Dial 0808 157 0246 (from a mobile: 01632 960 135).",
           .font = Verdana(8.25f), .backColour = kClear},
          {.kind = Label, .name = "Label13", .parent = "Picture1", .left = 120, .top = 3360,
           .width = 2895, .height = 495,
           .caption = "2. Dial the number abroad, starting with its country code.",
           .font = Verdana(8.25f), .backColour = kClear},
          {.kind = Label, .name = "Label14", .parent = "Picture1", .left = 120, .top = 3840,
           .width = 2895, .height = 255, .caption = "3. Talk for as long as you like!",
           .font = Verdana(8.25f), .backColour = kClear},
          // Above the link, whose box it overlaps below the link's text line.
          {.kind = Label, .name = "Label16", .parent = "Picture1", .left = 120, .top = 4440,
           .width = 2895, .height = 375, .caption = "for rates to 200 countries.",
           .font = Verdana(8.25f), .backColour = kClear},
          {.kind = Label, .name = "Label15", .parent = "Picture1", .left = 120, .top = 4200,
           .width = 3135, .height = 375, .caption = "Visit " + SiteHostDisplay + "/cheapcalls/",
           .font = VerdanaLink(8.25f), .foreColour = kBlue, .backColour = kClear,
           .tooltip = "Click here to go to the Cheap Calls web site!",
           .pointer = PointerShape::Arrow, .link = true},

          // --- The Internet-access offer, shown after 20 seconds ---
          {.kind = Picture, .name = "Picture2", .left = 6840, .top = 0, .width = 3255,
           .height = 4935, .caption = kInternetHeading, .backColour = kLightGreen,
           .visible = false},
          {.kind = Label, .name = "Label28", .parent = "Picture2", .left = 120, .top = 0,
           .width = 3015, .height = 735, .caption = kInternetHeading,
           .font = VerdanaBold(12), .backColour = kClear, .alignment = Alignment::Centre},
          {.kind = Label, .name = "Label27", .parent = "Picture2", .left = 120, .top = 600,
           .width = 2895, .height = 1335,
           .caption = "\r\nPay only for the time you spend online, at the price of a local call. "
                      "No subscription, no contract.",
           .font = Verdana(9.75f), .backColour = kClear},
          {.kind = Label, .name = "Label26", .parent = "Picture2", .left = 480, .top = 1920,
           .width = 2055, .height = 255, .caption = "No monthly fee!",
           .font = VerdanaBold(9.75f), .foreColour = kRed, .backColour = kClear},
          {.kind = Label, .name = "Label25", .parent = "Picture2", .left = 480, .top = 2160,
           .width = 2655, .height = 255, .caption = "No credit card!",
           .font = VerdanaBold(9.75f), .foreColour = kRed, .backColour = kClear},
          {.kind = Label, .name = "Label24", .parent = "Picture2", .left = 120, .top = 2400,
           .width = 3015, .height = 255, .caption = "Free e-mail address!",
           .font = VerdanaBold(9.75f), .foreColour = kRed, .backColour = kClear},
          {.kind = Label, .name = "Label23", .parent = "Picture2", .left = 120, .top = 2640,
           .width = 2895, .height = 495, .caption = "Online in seconds, from any phone line.",
           .font = VerdanaBold(9.75f), .foreColour = kBlack, .backColour = kClear,
           .alignment = Alignment::Centre},
          {.kind = Label, .name = "Label18", .parent = "Picture2", .left = 120, .top = 3240,
           .width = 3135, .height = 375, .caption = "Visit " + SiteHostDisplay + "/uk/",
           .font = VerdanaLink(9.75f), .foreColour = kBlue, .backColour = kClear,
           .tooltip = "Click here to sign up to Ashmoore Internet",
           .pointer = PointerShape::UpArrow, .link = true},
          // Narrower than the panel less its margin, so no word is cut off.
          {.kind = Label, .name = "Label17", .parent = "Picture2", .left = 120, .top = 3480,
           .width = 3015, .height = 735,
           .caption = "\r\nto find out more, or install it now with the button below:",
           .font = Verdana(9), .backColour = kClear},
          {.kind = Button, .name = "Command2", .parent = "Picture2", .left = 120, .top = 4320,
           .width = 3015, .height = 495, .caption = "&Install Ashmoore Internet now!",
           .font = Verdana(9), .tooltip = "Switch to Ashmoore pay-as-you-go"},
      }};
}

}  // namespace

// Hands every caller the same object, which lasts until the program ends, so the reference can be
// kept. It is const: a caller that wants a variation has to copy the design and change the copy.
// ScreenSaverDesign, by contrast, builds a new one at each call.
const FormSpec& SetupWindowDesign() {
  // Built at the first call, not at program start. Once main is running, the colours and font
  // above and the site name from core/identity.h are already set, whatever order the source files'
  // globals were initialised in; a call from another global's initialiser would lose that
  // assurance. The language runs this initialisation once even if threads arrive together, and
  // tries again at the next call if it throws.
  static const FormSpec design = MakeDesign();
  return design;
}

}  // namespace porthaven
