// The controls of a loaded form: windowless labels painted by their
// container, panels, pictures and frames of our own classes, and the
// system's buttons and text boxes.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/platform_error.h"
#include "win32_accessible.h"
#include "win32_button_face.h"
#include "win32_fonts.h"
#include "win32_form.h"
#include "win32_image.h"
#include "win32_label_text.h"
#include "win32_paint.h"
#include "window_owner.h"
#include "win32_units.h"

namespace porthaven {

namespace {

const PixelScale& Scale() { return PixelScale::Screen(); }

HINSTANCE Instance() { return GetModuleHandleA(nullptr); }

// Raises error 7 when the font engine cannot make the font.
FontObject ControlFont(const FontSpec& design) {
  FontObject made(MakeFont(design));
  if (!made) RaiseError(kOutOfMemory, "Font");
  return made;
}

UINT TextFormat(Alignment alignment) {
  switch (alignment) {
    case Alignment::Centre: return DT_CENTER;
    case Alignment::Right: return DT_RIGHT;
    case Alignment::Left: break;
  }
  return DT_LEFT;
}

// The window size for a content size, with the border of a window of these
// styles around it.
SIZE OuterSize(DWORD style, DWORD exStyle, int contentWidth, int contentHeight) {
  RECT rect{0, 0, contentWidth, contentHeight};
  AdjustWindowRectEx(&rect, style, FALSE, exStyle);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

// The table's first rows lie on top and come first in the Tab order: a
// window made at load goes below those made before it, one made later
// below the earlier row's window.
void PlaceBelow(HWND window, HWND above) {
  SetWindowPos(window, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void PlaceAfterEarlierRows(HWND window) { PlaceBelow(window, HWND_BOTTOM); }

// The first CR or LF of `text` from `start`, or its end. Eight characters
// are looked at a time, in one pass, for both: the runtime's memchr goes a
// character at a time, and a message can be a line of megabytes.
std::size_t NextLineBreak(std::string_view text, std::size_t start) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  std::size_t at = start;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + at, 8);
    // A byte of `lf` or `cr` is zero where the text holds that character;
    // (x - 1) & ~x sets a byte's high bit at least where x is zero.
    const std::uint64_t lf = word ^ (kOnes * '\n');
    const std::uint64_t cr = word ^ (kOnes * '\r');
    if ((((lf - kOnes) & ~lf) | ((cr - kOnes) & ~cr)) & kHighBits) break;
  }
  for (; at < text.size(); ++at)
    if (text[at] == '\n' || text[at] == '\r') return at;
  return text.size();
}

// Where each line of `text` ends (at CR LF, CR or LF, as DrawText ends
// them), the last at the text's end.
std::vector<std::size_t> LineEnds(std::string_view text) {
  std::vector<std::size_t> ends;
  for (std::size_t start = 0;;) {
    const std::size_t end = NextLineBreak(text, start);
    ends.push_back(end);
    if (end == text.size()) return ends;
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
}

// Each line of `text` up to the piece in which it runs wider than `limit`
// pixels in the font selected into `dc`, with the line ends between them.
// A line of megabytes is then measured and drawn at the cost of one as wide
// as the screen; what is left off lies past its right edge.
std::string OnScreenLines(HDC dc, std::string_view text, const std::vector<std::size_t>& ends,
                          int limit) {
  constexpr std::size_t kPiece = 256;
  std::string shown;
  std::size_t start = 0;
  for (const std::size_t end : ends) {
    std::size_t kept = start;
    for (LONG width = 0; kept < end && width <= limit;) {
      const std::size_t piece = std::min(kPiece, end - kept);
      SIZE size{};
      GetTextExtentPoint32A(dc, text.data() + kept, static_cast<int>(piece), &size);
      width += size.cx;
      kept += piece;
    }
    shown.append(text.substr(start, kept - start));
    if (end == text.size()) break;
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    shown.append(text.substr(end, start - end));
  }
  return shown;
}

// Wider than any window of the desktop: a line measured this wide is wider
// than the screen, whatever its full width.
int OffScreenWidth() { return 2 * std::max(GetSystemMetrics(SM_CXVIRTUALSCREEN), 1); }

constexpr int kLabelBorder = 1;  // pixels of a bordered label's line
constexpr Twips kFrameCaptionIndent = 120;  // from a frame's left edge to its caption
constexpr Twips kFrameCaptionGap = 30;      // on each side of the caption, in the line

}  // namespace

COLORREF ColourRef(Rgb rgb) { return RGB(rgb.red, rgb.green, rgb.blue); }

Win32Control::Win32Control(Win32Form& form, const ControlSpec& design, Win32Control* container,
                           int id, bool waitsToBeShown)
    : form_(form),
      container_(container),
      id_(id),
      kind_(design.kind),
      name_(design.name),
      text_(design.caption),
      foreColour_(design.foreColour),
      backColour_(design.backColour),
      alignment_(design.alignment),
      visible_(design.visible),
      autoSize_(design.autoSize),
      border_(design.border),
      cancelButton_(design.cancelButton),
      link_(design.link),
      waitsToBeShown_(waitsToBeShown),
      pointer_(design.pointer),
      tooltip_(design.tooltip),
      imageName_(design.image),
      left_(Scale().ToPixelsX(design.left)),
      top_(Scale().ToPixelsY(design.top)),
      width_(Scale().ToPixelsX(design.width)),
      height_(Scale().ToPixelsY(design.height)),
      font_(ControlFont(design.font)) {}

Win32Control::~Win32Control() = default;

bool Win32Control::IsContainer() const {
  return kind_ == ControlKind::Panel || kind_ == ControlKind::Picture ||
         kind_ == ControlKind::Frame;
}

HWND Win32Control::ContainerWindow() const {
  return container_ ? container_->Window() : form_.Window();
}

RECT Win32Control::Bounds() const {
  MeasureLabel();
  return {left_, top_, left_ + width_, top_ + height_};
}

Win32Control::WindowStyle Win32Control::StyleOfWindow() const {
  WindowStyle styles{kPanelClass, WS_CHILD | WS_CLIPSIBLINGS, WS_EX_NOPARENTNOTIFY};
  switch (kind_) {
    case ControlKind::Panel:
    case ControlKind::Picture:
    case ControlKind::Frame:
      styles.windowClass = kind_ == ControlKind::Panel     ? kPanelClass
                           : kind_ == ControlKind::Picture ? kPictureClass
                                                           : kFrameClass;
      styles.style |= WS_CLIPCHILDREN;
      styles.exStyle |= WS_EX_CONTROLPARENT | (border_ ? WS_EX_CLIENTEDGE : 0);
      break;
    case ControlKind::Button:
      styles.windowClass = "BUTTON";
      styles.style |= BS_PUSHBUTTON | BS_MULTILINE | WS_TABSTOP;
      break;
    case ControlKind::TextBox:
      styles.windowClass = "EDIT";
      styles.style |= ES_AUTOHSCROLL | WS_TABSTOP |
                      (alignment_ == Alignment::Centre  ? ES_CENTER
                       : alignment_ == Alignment::Right ? ES_RIGHT
                                                        : ES_LEFT);
      styles.exStyle |= WS_EX_CLIENTEDGE;
      break;
    case ControlKind::Label:
    case ControlKind::Timer:
      break;
  }
  return styles;
}

void Win32Control::CreateWindowOf() {
  if (kind_ == ControlKind::Label) {
    (container_ ? container_->Labels() : form_.Labels()).Add(*this);
    FitContent();
    if (link_) CreateLinkWindow();
    return;
  }
  if (kind_ == ControlKind::Timer) return;
  // A picture's size is its artwork's from the load on, window or none.
  if (kind_ == ControlKind::Picture && !imageName_.empty()) artwork_.emplace(imageName_);
  FitContent();
  if (WindowDue()) MakeWindow(HWND_BOTTOM, true);
}

bool Win32Control::WindowDue() const {
  return kind_ != ControlKind::Label && kind_ != ControlKind::Timer && !window_ &&
         ContainerWindow() && (visible_ || !waitsToBeShown_);
}

void Win32Control::MakeWindow(HWND above, bool show) {
  const WindowStyle styles = StyleOfWindow();
  if (IsContainer()) RegisterFormClass(styles.windowClass);
  const DWORD style = styles.style | (show && visible_ ? WS_VISIBLE : 0);
  window_ = CreateWindowExA(styles.exStyle, styles.windowClass, text_.c_str(), style, left_, top_,
                            width_, height_, ContainerWindow(),
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id_)), Instance(), this);
  if (!window_) RaiseError(kOutOfMemory, "LoadForm");
  PlaceBelow(window_, above);
  SendMessageA(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
}

void Win32Control::CreateLinkWindow() {
  RegisterFormClass(kLinkClass);
  standIn_ = CreateWindowExA(WS_EX_NOPARENTNOTIFY, kLinkClass, AccessibleNameOf(text_).c_str(),
                             WS_CHILD | WS_TABSTOP | (visible_ ? WS_VISIBLE : 0), left_, top_, 0,
                             0, ContainerWindow(), nullptr, Instance(), this);
  if (!standIn_) RaiseError(kOutOfMemory, "LoadForm");
  PlaceAfterEarlierRows(standIn_);
}

void Win32Control::CreatePromptWindow() {
  if (standIn_) return;
  standIn_ = CreateWindowExA(WS_EX_NOPARENTNOTIFY, "STATIC", AccessibleNameOf(text_).c_str(),
                             WS_CHILD | SS_NOPREFIX, left_, top_, 0, 0, ContainerWindow(),
                             nullptr, Instance(), nullptr);
  if (!standIn_) RaiseError(kOutOfMemory, "LoadForm");
  PlaceAfterEarlierRows(standIn_);
}

// A hidden label is neither repainted nor measured here: the message
// rotation restyles its label hidden, and measures it once at the end.
template <class Change>
void Win32Control::ChangeLabel(Change change) {
  const bool tipped = !tooltip_.empty();
  const RECT before = tipped ? Bounds() : RECT{};
  InvalidateLabel();
  change();
  InvalidateLabel();
  if (!tipped) return;
  const RECT after = Bounds();
  if (!EqualRect(&before, &after)) form_.MoveTooltip(*this);
}

// A label whose container is not on the screen, as none is while its window
// loads, is not repainted: showing a window paints all of it.
void Win32Control::InvalidateLabel() const {
  HWND container = ContainerWindow();
  if (!container || !visible_ || !IsWindowVisible(container)) return;
  const RECT box = Bounds();
  InvalidateRect(container, &box, FALSE);
}

std::string Win32Control::Text() const {
  if (kind_ == ControlKind::TextBox && window_) {
    const int length = GetWindowTextLengthA(window_);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const int copied = GetWindowTextA(window_, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
  }
  return text_;
}

void Win32Control::SetText(std::string_view text) {
  if (kind_ == ControlKind::Label) {
    ChangeLabel([&] {
      // Into the storage the label has: a long text need not be made anew.
      text_.assign(text);
      lineEnds_.reset();
      FitContent();
    });
    if (standIn_) SetWindowTextA(standIn_, AccessibleNameOf(text_).c_str());
    return;
  }
  text_ = std::string(text);
  if (!window_) return;
  SetWindowTextA(window_, text_.c_str());
  FitContent();
  InvalidateRect(window_, nullptr, TRUE);
}

bool Win32Control::Visible() const { return visible_; }

void Win32Control::SetVisible(bool visible) {
  if (kind_ == ControlKind::Label) {
    if (visible == visible_) return;
    InvalidateLabel();
    visible_ = visible;
    InvalidateLabel();
    if (!tooltip_.empty()) form_.MoveTooltip(*this);
    if (link_ && standIn_) ShowWindow(standIn_, visible ? SW_SHOWNA : SW_HIDE);
    return;
  }
  visible_ = visible;
  if (!window_) {
    if (WindowDue()) form_.MakeWindowOf(*this);
    return;
  }
  HWND focus = GetFocus();
  const bool holdsFocus = !visible && focus && (focus == window_ || IsChild(window_, focus));
  ShowWindow(window_, visible ? SW_SHOWNA : SW_HIDE);
  // Left on a hidden control, the focus would take keys that nobody sees,
  // and the dialog manager's search for a mnemonic, which starts there,
  // need never come to an end.
  if (holdsFocus) form_.FocusNextAfter(focus);
}

Twips Win32Control::Left() const { return Scale().ToTwipsX(left_); }
Twips Win32Control::Top() const { return Scale().ToTwipsY(top_); }
Twips Win32Control::Width() const {
  MeasureLabel();
  return Scale().ToTwipsX(width_);
}

Twips Win32Control::Height() const {
  MeasureLabel();
  return Scale().ToTwipsY(height_);
}

void Win32Control::Move(Twips left, Twips top) {
  if (kind_ == ControlKind::Label) {
    ChangeLabel([&] {
      left_ = Scale().ToPixelsX(left);
      top_ = Scale().ToPixelsY(top);
    });
    return;
  }
  left_ = Scale().ToPixelsX(left);
  top_ = Scale().ToPixelsY(top);
  ApplyGeometry();
}

void Win32Control::SetSize(Twips width, Twips height) {
  const auto resize = [&] {
    width_ = Scale().ToPixelsX(width);
    height_ = Scale().ToPixelsY(height);
    measureDue_ = false;
  };
  if (kind_ == ControlKind::Label) {
    ChangeLabel(resize);
    return;
  }
  resize();
  ApplyGeometry();
  if (window_) InvalidateRect(window_, nullptr, FALSE);
}

FontSpec Win32Control::Font() const {
  LOGFONTA font{};
  GetObjectA(font_.get(), sizeof(font), &font);
  FontSpec design;
  design.name = font.lfFaceName;
  design.size = Scale().FontPoints(font.lfHeight);
  design.bold = font.lfWeight >= FW_SEMIBOLD;
  design.underline = font.lfUnderline != 0;
  return design;
}

void Win32Control::SetFont(const FontSpec& font) {
  FontObject replacement = ControlFont(font);
  if (kind_ == ControlKind::Label) {
    ChangeLabel([&] {
      font_ = std::move(replacement);
      FitContent();
    });
    return;
  }
  // The window lets go of the old font before it is deleted.
  if (window_) SendMessageA(window_, WM_SETFONT, reinterpret_cast<WPARAM>(replacement.get()), TRUE);
  font_ = std::move(replacement);
  FitContent();
  if (window_) InvalidateRect(window_, nullptr, TRUE);
}

void Win32Control::SetForeColour(Colour colour) {
  if (kind_ == ControlKind::Label) {
    ChangeLabel([&] { foreColour_ = colour; });
    return;
  }
  foreColour_ = colour;
  if (window_) InvalidateRect(window_, nullptr, TRUE);
}

void Win32Control::SetAlignment(Alignment alignment) {
  if (kind_ == ControlKind::Label) {
    ChangeLabel([&] { alignment_ = alignment; });
    return;
  }
  alignment_ = alignment;
  if (window_) InvalidateRect(window_, nullptr, TRUE);
}

void FocusControlWindow(HWND window) {
  ::SetFocus(window);
  if (SendMessageA(window, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) {
    SendMessageA(window, EM_SETSEL, 0, -1);
  }
}

HWND Win32Control::FocusWindow() const {
  if (window_) return window_;
  return link_ ? standIn_ : nullptr;
}

void Win32Control::SetFocus() {
  if (HWND target = FocusWindow()) form_.GiveFocus(target);
}

bool Win32Control::HasFocus() const {
  HWND target = FocusWindow();
  return target && form_.KeptFocus() == target;
}

bool Win32Control::HasSystemFocus() const {
  HWND target = FocusWindow();
  return target && GetFocus() == target;
}

void Win32Control::Click() {
  const std::string name = name_;
  form_.Deliver([this, name] { DispatchClick(form_, form_.Events(), name); });
}

HCURSOR Win32Control::Pointer() const {
  switch (pointer_) {
    case PointerShape::Arrow: return LoadCursor(nullptr, IDC_ARROW);
    case PointerShape::UpArrow: return LoadCursor(nullptr, IDC_UPARROW);
    case PointerShape::Default: break;
  }
  return nullptr;
}

Shade Win32Control::BackgroundShade() const {
  const ColourScheme& scheme = form_.Colours();
  switch (backColour_.kind) {
    case Colour::Kind::Rgb: return form_.FixedBackground(backColour_.rgb);
    case Colour::Kind::SystemMenu: return {scheme.Colour(COLOR_MENU), COLOR_MENU};
    case Colour::Kind::Transparent: break;
    case Colour::Kind::Default:
      if (kind_ == ControlKind::TextBox) return {scheme.Colour(COLOR_WINDOW), COLOR_WINDOW};
      if (kind_ != ControlKind::Label && kind_ != ControlKind::Frame) {
        return {scheme.Colour(COLOR_BTNFACE), COLOR_BTNFACE};
      }
      break;
  }
  return container_ ? container_->BackgroundShade() : form_.BackgroundShade();
}

COLORREF Win32Control::Foreground() const {
  const ColourScheme& scheme = form_.Colours();
  const Shade behind = BackgroundShade();
  if (form_.SystemColoursOnly()) {
    return scheme.Colour(link_ ? COLOR_HOTLIGHT : TextColourIndexOn(behind.systemIndex));
  }
  switch (foreColour_.kind) {
    case Colour::Kind::Rgb: return ColourRef(foreColour_.rgb);
    case Colour::Kind::SystemMenu: return scheme.Colour(COLOR_MENUTEXT);
    default: break;
  }
  if (behind.systemIndex == kFixedColour) return ReadableTextOn(behind.colour);
  return scheme.Colour(TextColourIndexOn(behind.systemIndex));
}

bool Win32Control::HasOwnColours() const {
  return foreColour_.kind != Colour::Kind::Default || backColour_.kind != Colour::Kind::Default;
}

void Win32Control::ApplyGeometry() {
  if (window_) {
    SetWindowPos(window_, nullptr, left_, top_, width_, height_,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void Win32Control::FitContent() {
  if (!autoSize_) return;
  if (kind_ == ControlKind::Label) {
    measureDue_ = true;
    return;
  }
  if (kind_ != ControlKind::Picture || !artwork_) return;
  // The artwork keeps its size in twips at every resolution.
  const SIZE image = ImagePixelSize(artwork_->Pixels(), Scale());
  const WindowStyle styles = StyleOfWindow();
  const SIZE size = OuterSize(styles.style, styles.exStyle, image.cx, image.cy);
  width_ = size.cx;
  height_ = size.cy;
  ApplyGeometry();
}

void Win32Control::MeasureLabel() const {
  if (!measureDue_) return;
  measureDue_ = false;
  const HDC measuring = form_.Drawing().Measuring();
  SelectedObject font(measuring, font_.get());
  RECT rect{0, 0, 0, 0};
  if (!lineEnds_) lineEnds_ = LineEnds(text_);
  const int offScreen = OffScreenWidth();
  shownText_ = OnScreenLines(measuring, text_, *lineEnds_, offScreen);
  const std::string measured = text_.empty() ? std::string(" ") : shownText_;
  DrawTextA(measuring, measured.c_str(), static_cast<int>(measured.size()), &rect,
            DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
  // A line cut where it ran off the screen is at least that wide, whatever
  // DrawText makes of it: Wine's measures no more than the first thousand or
  // so characters of a line.
  if (shownText_.size() != text_.size()) rect.right = std::max<LONG>(rect.right, offScreen);
  const int border = border_ ? 2 * kLabelBorder : 0;
  width_ = (text_.empty() ? 0 : rect.right) + border;
  height_ = rect.bottom + border;
}

void Win32Control::PaintLabel(HDC dc) const {
  RECT box = Bounds();
  if (backColour_.kind != Colour::Kind::Transparent) {
    FillRect(dc, &box, form_.Brush(Background()));
  }
  if (border_) {
    FrameRect(dc, &box, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    InflateRect(&box, -kLabelBorder, -kLabelBorder);
  }
  SelectedObject font(dc, font_.get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, Foreground());
  if (autoSize_) {
    // Measured by Bounds: only what can be on the screen is drawn. A text
    // with a line cut off at the screen's edge is drawn from the box's left,
    // where that line starts as the whole of it would, however little of it
    // DrawText draws (under Wine, a thousand characters or so).
    const bool cut = shownText_.size() != text_.size();
    DrawTextA(dc, shownText_.c_str(), static_cast<int>(shownText_.size()), &box,
              (cut ? DT_LEFT : TextFormat(alignment_)) | DT_NOPREFIX | DT_EXPANDTABS);
  } else {
    // Wrapped by the run time's own rule, line by line, each clipped to the box.
    const int lineHeight = LabelLineHeight(dc);
    RECT line = box;
    for (std::string_view text : LabelLines(dc, text_, box.right - box.left)) {
      if (line.top >= box.bottom) break;
      line.bottom = std::min<LONG>(line.top + lineHeight, box.bottom);
      DrawTextA(dc, text.data(), static_cast<int>(text.size()), &line,
                TextFormat(alignment_) | kLabelLineFormat);
      line.top += lineHeight;
    }
  }
  // The focus rectangle, unless the system hides focus cues until the
  // keyboard is used.
  if (link_ && HasSystemFocus() && !(SendMessageA(standIn_, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS)) {
    const RECT extent = TextExtent(dc, box);
    DrawFocusRect(dc, &extent);
  }
}

// A link's text as painted: the widest of its lines, as many lines high.
RECT Win32Control::TextExtent(HDC dc, const RECT& box) const {
  const int room = box.right - box.left;
  int width = 0, lines = 0;
  for (std::string_view text : LabelLines(dc, text_, room)) {
    SIZE size{};
    GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
    width = std::max<int>(width, size.cx);
    ++lines;
  }
  RECT extent{box.left, box.top, box.left + width, box.top + lines * LabelLineHeight(dc)};
  const int shift = alignment_ == Alignment::Centre  ? (room - width) / 2
                    : alignment_ == Alignment::Right ? room - width
                                                     : 0;
  OffsetRect(&extent, shift, 0);
  // A pixel of room around the text, inside the box.
  InflateRect(&extent, 1, 0);
  IntersectRect(&extent, &extent, &box);
  return extent;
}

void Win32Control::PaintContent(HDC dc, const RECT& area) {
  FillRect(dc, &area, form_.Brush(Background()));
  if (kind_ == ControlKind::Frame) {
    PaintFrameOutline(dc);
  } else if (artwork_) {
    // The whole image fills the picture: an auto-sized one takes the
    // artwork's size in twips, and keeps what it is given by SetSize.
    RECT client{};
    GetClientRect(window_, &client);
    artwork_->Draw(dc, {0, 0}, SIZE{client.right, client.bottom});
  }
  labels_.Paint(dc, area);
}

RECT Win32Control::ContentExtent() const {
  if (kind_ != ControlKind::Frame && !artwork_) return labels_.Extent();
  RECT client{};
  GetClientRect(window_, &client);
  return client;
}

LRESULT Win32Control::PaintButtonCaption(const NMCUSTOMDRAW& draw) const {
  return DrawButtonCaption(draw, text_, font_.get(), Foreground());
}

void Win32Control::PaintFrameOutline(HDC dc) const {
  SelectedObject font(dc, font_.get());
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  // The line runs through the middle of the caption's first line.
  RECT outline{0, metrics.tmHeight / 2, width_, height_};
  DrawEdge(dc, &outline, EDGE_ETCHED, BF_RECT);
  if (text_.empty()) return;
  const int indent = Scale().ToPixelsX(kFrameCaptionIndent);
  const int gap = Scale().ToPixelsX(kFrameCaptionGap);
  RECT caption{indent, 0, width_ - indent, metrics.tmHeight};
  DrawTextA(dc, text_.c_str(), static_cast<int>(text_.size()), &caption,
            DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  caption.right = std::min<LONG>(caption.right, width_ - indent);
  RECT behind{caption.left - gap, caption.top, caption.right + gap, caption.bottom};
  FillRect(dc, &behind, form_.Brush(Background()));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, Foreground());
  DrawTextA(dc, text_.c_str(), static_cast<int>(text_.size()), &caption,
            DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

LRESULT CALLBACK Win32Control::LinkProcedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
  return HandleOwnedMessage(window, message, wParam, lParam, &Win32Control::standIn_,
                            &Win32Control::HandleLinkMessage);
}

LRESULT Win32Control::HandleLinkMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  HWND window = standIn_;
  switch (message) {
    case WM_GETDLGCODE: {
      // Enter and Space are the link's, not the dialog manager's.
      const auto* key = reinterpret_cast<const MSG*>(lParam);
      const bool enter = key && key->message == WM_KEYDOWN && key->wParam == VK_RETURN;
      const bool space = key && key->message == WM_CHAR && key->wParam == ' ';
      return enter || space ? DLGC_WANTMESSAGE : 0;
    }
    case WM_KEYDOWN: {
      const bool repeated = (lParam & (1 << 30)) != 0;
      if ((wParam == VK_RETURN || wParam == VK_SPACE) && !repeated) Click();
      return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateLabel();
      return 0;
    case WM_UPDATEUISTATE: {
      const LRESULT result = DefWindowProcA(window, message, wParam, lParam);
      InvalidateLabel();
      return result;
    }
    case WM_GETOBJECT:
      if (const LRESULT answer = AnswerLinkObject(*this, wParam, lParam)) return answer;
      return DefWindowProcA(window, message, wParam, lParam);
    case WM_NCDESTROY:
      SetWindowLongPtrA(window, GWLP_USERDATA, 0);
      standIn_ = nullptr;
      return DefWindowProcA(window, message, wParam, lParam);
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

LRESULT CALLBACK Win32Control::OwnClassProcedure(HWND window, UINT message, WPARAM wParam,
                                                 LPARAM lParam) {
  return HandleOwnedMessage(window, message, wParam, lParam, &Win32Control::window_,
                            &Win32Control::HandleOwnClassMessage);
}

LRESULT Win32Control::HandleOwnClassMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  HWND window = window_;
  LRESULT result = 0;
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // the paint fills the whole control
    case WM_PAINT:
      PaintBuffered(window, form_.Drawing(), form_.Brush(Background()), ContentExtent(),
                    [this](HDC dc, const RECT& area) { PaintContent(dc, area); });
      return 0;
    case WM_PRINTCLIENT:
      PrintClient(window, reinterpret_cast<HDC>(wParam),
                  [this](HDC dc, const RECT& area) { PaintContent(dc, area); });
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
      HandleClick(message, lParam);
      return 0;
    case WM_GETOBJECT:
      if (const LRESULT answer = AnswerContainerObject(window, wParam, lParam)) return answer;
      return DefWindowProcA(window, message, wParam, lParam);
    case WM_NCDESTROY:
      SetWindowLongPtrA(window, GWLP_USERDATA, 0);
      window_ = nullptr;
      return DefWindowProcA(window, message, wParam, lParam);
    default:
      if (form_.HandleChildMessage(message, wParam, lParam, result)) return result;
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

void Win32Control::HandleClick(UINT message, LPARAM lParam) {
  const std::optional<std::string> clicked = labels_.HandleButton(window_, message, lParam, name_);
  if (clicked) {
    const std::string name = *clicked;
    form_.Deliver([this, name] { DispatchClick(form_, form_.Events(), name); });
  }
}

}  // namespace porthaven
