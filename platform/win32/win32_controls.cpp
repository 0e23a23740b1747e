// The controls of a loaded form and its timers.

#include <cstring>
#include <string>

#include "runtime/platform_error.h"
#include "win32_form.h"
#include "win32_image.h"
#include "window_owner.h"
#include "win32_units.h"

namespace porthaven {

namespace {

const PixelScale& Scale() { return PixelScale::Screen(); }

HINSTANCE Instance() { return GetModuleHandleA(nullptr); }

HFONT MakeFont(const FontSpec& design) {
  LOGFONTA font{};
  if (design.name.empty()) {
    GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof(font), &font);
  } else {
    std::strncpy(font.lfFaceName, design.name.c_str(), LF_FACESIZE - 1);
  }
  font.lfHeight = Scale().FontHeight(design.size);
  font.lfWidth = 0;
  font.lfWeight = design.bold ? FW_BOLD : FW_NORMAL;
  font.lfItalic = FALSE;
  font.lfUnderline = design.underline ? TRUE : FALSE;
  font.lfStrikeOut = FALSE;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfOutPrecision = OUT_DEFAULT_PRECIS;
  font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  font.lfQuality = DEFAULT_QUALITY;
  font.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  return CreateFontIndirectA(&font);
}

UINT TextFormat(Alignment alignment) {
  switch (alignment) {
    case Alignment::Centre: return DT_CENTER;
    case Alignment::Right: return DT_RIGHT;
    case Alignment::Left: break;
  }
  return DT_LEFT;
}

// The window size for a content size, with the control's border around it.
SIZE OuterSize(HWND window, int contentWidth, int contentHeight) {
  RECT rect{0, 0, contentWidth, contentHeight};
  AdjustWindowRectEx(&rect, static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrA(window, GWL_EXSTYLE)));
  return {rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace

COLORREF ColourRef(Rgb rgb) { return RGB(rgb.red, rgb.green, rgb.blue); }

Win32Control::Win32Control(Win32Form& form, const ControlSpec& design, Win32Control* container,
                           int id)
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
      pointer_(design.pointer),
      tooltip_(design.tooltip),
      imageName_(design.image),
      left_(Scale().ToPixelsX(design.left)),
      top_(Scale().ToPixelsY(design.top)),
      width_(Scale().ToPixelsX(design.width)),
      height_(Scale().ToPixelsY(design.height)) {
  font_ = MakeFont(design.font);
}

Win32Control::~Win32Control() {
  if (font_) DeleteObject(font_);
  if (image_) DeleteObject(image_);
}

bool Win32Control::IsContainer() const {
  return kind_ == ControlKind::Panel || kind_ == ControlKind::Picture ||
         kind_ == ControlKind::Frame;
}

void Win32Control::CreateWindowOf() {
  const char* windowClass = kLabelClass;
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS | (visible_ ? WS_VISIBLE : 0);
  DWORD exStyle = WS_EX_NOPARENTNOTIFY;
  switch (kind_) {
    case ControlKind::Label:
      if (border_) style |= WS_BORDER;
      break;
    case ControlKind::Panel:
    case ControlKind::Picture:
      windowClass = kind_ == ControlKind::Panel ? kPanelClass : kPictureClass;
      style |= WS_CLIPCHILDREN;
      exStyle |= WS_EX_CONTROLPARENT | (border_ ? WS_EX_CLIENTEDGE : 0);
      break;
    case ControlKind::Button:
      windowClass = "BUTTON";
      style |= BS_PUSHBUTTON | BS_MULTILINE | WS_TABSTOP;
      break;
    case ControlKind::TextBox:
      windowClass = "EDIT";
      style |= ES_AUTOHSCROLL | WS_TABSTOP |
               (alignment_ == Alignment::Centre  ? ES_CENTER
                : alignment_ == Alignment::Right ? ES_RIGHT
                                                 : ES_LEFT);
      exStyle |= WS_EX_CLIENTEDGE;
      break;
    case ControlKind::Frame:
      windowClass = "BUTTON";
      style |= BS_GROUPBOX | WS_CLIPCHILDREN;
      exStyle |= WS_EX_CONTROLPARENT;
      break;
    case ControlKind::Timer:
      return;
  }
  HWND parent = container_ ? container_->Window() : form_.Window();
  window_ = CreateWindowExA(exStyle, windowClass, text_.c_str(), style, left_, top_, width_,
                            height_, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id_)),
                            Instance(), this);
  if (!window_) RaiseError(kOutOfMemory, "LoadForm");
  // The table's first rows lie on top and come first in the Tab order.
  SetWindowPos(window_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  if (kind_ == ControlKind::Frame) {
    SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    frameDefault_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
        window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Win32Control::FrameProcedure)));
  }
  SendMessageA(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  if (kind_ == ControlKind::Picture && !imageName_.empty()) {
    image_ = static_cast<HBITMAP>(
        LoadImageA(Instance(), imageName_.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  }
  FitContent();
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
  text_ = std::string(text);
  if (!window_) return;
  SetWindowTextA(window_, text_.c_str());
  FitContent();
  InvalidateRect(window_, nullptr, TRUE);
}

bool Win32Control::Visible() const { return visible_; }

void Win32Control::SetVisible(bool visible) {
  visible_ = visible;
  if (window_) ShowWindow(window_, visible ? SW_SHOWNA : SW_HIDE);
}

Twips Win32Control::Left() const { return Scale().ToTwipsX(left_); }
Twips Win32Control::Top() const { return Scale().ToTwipsY(top_); }
Twips Win32Control::Width() const { return Scale().ToTwipsX(width_); }
Twips Win32Control::Height() const { return Scale().ToTwipsY(height_); }

void Win32Control::Move(Twips left, Twips top) {
  left_ = Scale().ToPixelsX(left);
  top_ = Scale().ToPixelsY(top);
  ApplyGeometry();
}

FontSpec Win32Control::Font() const {
  LOGFONTA font{};
  GetObjectA(font_, sizeof(font), &font);
  FontSpec design;
  design.name = font.lfFaceName;
  design.size = Scale().FontPoints(font.lfHeight);
  design.bold = font.lfWeight >= FW_SEMIBOLD;
  design.underline = font.lfUnderline != 0;
  return design;
}

void Win32Control::SetFont(const FontSpec& font) { ApplyFont(font); }

void Win32Control::ApplyFont(const FontSpec& font) {
  HFONT replacement = MakeFont(font);
  if (!replacement) RaiseError(kOutOfMemory, "Font");
  HFONT old = font_;
  font_ = replacement;
  if (window_) {
    SendMessageA(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    FitContent();
    InvalidateRect(window_, nullptr, TRUE);
  }
  if (old) DeleteObject(old);
}

void Win32Control::SetForeColour(Colour colour) {
  foreColour_ = colour;
  if (window_) InvalidateRect(window_, nullptr, TRUE);
}

void Win32Control::SetAlignment(Alignment alignment) {
  alignment_ = alignment;
  if (window_) InvalidateRect(window_, nullptr, TRUE);
}

HCURSOR Win32Control::Pointer() const {
  switch (pointer_) {
    case PointerShape::Arrow: return LoadCursor(nullptr, IDC_ARROW);
    case PointerShape::UpArrow: return LoadCursor(nullptr, IDC_UPARROW);
    case PointerShape::Default: break;
  }
  return nullptr;
}

COLORREF Win32Control::Background() const {
  const COLORREF behind = container_ ? container_->Background() : form_.Background();
  switch (backColour_.kind) {
    case Colour::Kind::Rgb: return ColourRef(backColour_.rgb);
    case Colour::Kind::SystemMenu: return GetSysColor(COLOR_MENU);
    case Colour::Kind::Transparent: return behind;
    case Colour::Kind::Default: break;
  }
  switch (kind_) {
    case ControlKind::Label:
    case ControlKind::Frame: return behind;
    case ControlKind::TextBox: return GetSysColor(COLOR_WINDOW);
    default: return GetSysColor(COLOR_BTNFACE);
  }
}

COLORREF Win32Control::Foreground() const {
  switch (foreColour_.kind) {
    case Colour::Kind::Rgb: return ColourRef(foreColour_.rgb);
    case Colour::Kind::SystemMenu: return GetSysColor(COLOR_MENUTEXT);
    default: break;
  }
  return GetSysColor(kind_ == ControlKind::TextBox ? COLOR_WINDOWTEXT : COLOR_BTNTEXT);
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
  if (!autoSize_ || !window_) return;
  if (kind_ == ControlKind::Label) {
    HDC dc = GetDC(window_);
    HGDIOBJ old = SelectObject(dc, font_);
    RECT rect{0, 0, 0, 0};
    const std::string measured = text_.empty() ? std::string(" ") : text_;
    DrawTextA(dc, measured.c_str(), static_cast<int>(measured.size()), &rect,
              DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
    SelectObject(dc, old);
    ReleaseDC(window_, dc);
    const SIZE size = OuterSize(window_, text_.empty() ? 0 : rect.right, rect.bottom);
    width_ = size.cx;
    height_ = size.cy;
  } else if (kind_ == ControlKind::Picture && image_) {
    const SIZE image = ImagePixelSize(image_, Scale());
    const SIZE size = OuterSize(window_, image.cx, image.cy);
    width_ = size.cx;
    height_ = size.cy;
  } else {
    return;
  }
  ApplyGeometry();
}

void Win32Control::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window_, &paint);
  RECT client;
  GetClientRect(window_, &client);
  FillRect(dc, &client, form_.Brush(Background()));
  if (kind_ == ControlKind::Label) {
    HGDIOBJ old = SelectObject(dc, font_);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, Foreground());
    DrawTextA(dc, text_.c_str(), static_cast<int>(text_.size()), &client,
              TextFormat(alignment_) | DT_NOPREFIX | DT_EXPANDTABS |
                  (autoSize_ ? 0u : static_cast<UINT>(DT_WORDBREAK)));
    SelectObject(dc, old);
  } else if (kind_ == ControlKind::Picture && image_) {
    DrawImage(dc, image_, {0, 0}, Scale());
  }
  EndPaint(window_, &paint);
}

LRESULT CALLBACK Win32Control::OwnClassProcedure(HWND window, UINT message, WPARAM wParam,
                                                 LPARAM lParam) {
  auto* control = WindowOwner<Win32Control>(window, message, lParam);
  if (!control) return DefWindowProcA(window, message, wParam, lParam);
  if (message == WM_NCCREATE) control->window_ = window;
  return control->HandleOwnClassMessage(message, wParam, lParam);
}

LRESULT Win32Control::HandleOwnClassMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  HWND window = window_;
  LRESULT result = 0;
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT fills the whole control
    case WM_PAINT:
      Paint();
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
      HandleClick(message, lParam);
      return 0;
    case WM_NCDESTROY:
      SetWindowLongPtrA(window, GWLP_USERDATA, 0);
      window_ = nullptr;
      return DefWindowProcA(window, message, wParam, lParam);
    default:
      if (form_.HandleChildMessage(message, wParam, lParam, result)) return result;
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

bool Win32Control::HandleClick(UINT message, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
      pressed_ = true;
      SetCapture(window_);
      return true;
    case WM_LBUTTONUP: {
      const bool wasPressed = pressed_;
      pressed_ = false;
      if (GetCapture() == window_) ReleaseCapture();
      RECT client;
      GetClientRect(window_, &client);
      const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      if (wasPressed && PtInRect(&client, at)) {
        const std::string name = name_;
        form_.Deliver([this, name] { form_.Events().Click(name); });
      }
      return true;
    }
    case WM_CAPTURECHANGED:
      pressed_ = false;
      return true;
    default:
      return false;
  }
}

LRESULT CALLBACK Win32Control::FrameProcedure(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
  auto* frame = reinterpret_cast<Win32Control*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (!frame) return DefWindowProcA(window, message, wParam, lParam);
  const WNDPROC original = frame->frameDefault_;
  LRESULT result = 0;
  switch (message) {
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(window, &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client, frame->form_.Brush(frame->Background()));
      return 1;
    }
    case WM_NCDESTROY:
      SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
      SetWindowLongPtrA(window, GWLP_USERDATA, 0);
      frame->window_ = nullptr;
      return CallWindowProcA(original, window, message, wParam, lParam);
    case WM_NCHITTEST:
      return HTCLIENT;  // a group box would let clicks through to its container
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
      frame->HandleClick(message, lParam);
      return 0;
    default:
      if (frame->form_.HandleChildMessage(message, wParam, lParam, result)) return result;
      return CallWindowProcA(original, window, message, wParam, lParam);
  }
}

Win32Timer::Win32Timer(Win32Form& form, const ControlSpec& design, UINT_PTR id)
    : form_(form), name_(design.name), id_(id), interval_(design.interval), enabled_(design.enabled) {}

void Win32Timer::SetInterval(int milliseconds) {
  if (milliseconds < 1) RaiseError(kInvalidProcedureCall, "Interval");
  interval_ = milliseconds;
  Restart();
}

void Win32Timer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled) {
    Restart();
  } else {
    Stop();
  }
}

void Win32Timer::Restart() {
  if (!form_.Loaded() || !form_.Window()) return;
  if (enabled_ && interval_ >= 1) {
    SetTimer(form_.Window(), id_, static_cast<UINT>(interval_), nullptr);
  } else {
    Stop();
  }
}

void Win32Timer::Stop() {
  if (form_.Window()) KillTimer(form_.Window(), id_);
}

}  // namespace porthaven
