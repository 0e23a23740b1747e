#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/form.h"
#include "win32_colours.h"
#include "win32_gdi.h"
#include "win32_image.h"
#include "win32_label_layer.h"
#include "win32_paint.h"
#include "win32_timer.h"
#include "win32_windows.h"

namespace porthaven {

class Win32Form;
class Win32Platform;

// The window classes of the form run time.
inline constexpr const char* kFormClass = "PorthavenForm";
inline constexpr const char* kPanelClass = "PorthavenPanel";
inline constexpr const char* kPictureClass = "PorthavenPicture";
inline constexpr const char* kFrameClass = "PorthavenFrame";
// The focus window of a link: a window of no size in the Tab order.
inline constexpr const char* kLinkClass = "PorthavenLink";
// Registers one of them before its first window, once per process (error 7
// when the system refuses it): a program registers only the classes of the
// windows it makes, and each when it first needs it.
void RegisterFormClass(const char* name);

COLORREF ColourRef(Rgb rgb);

// Gives a control's window the focus as the dialog manager does when the
// focus comes to it by the keyboard or with its window: a text box then
// has all its text selected, so that typing replaces it.
void FocusControlWindow(HWND window);

// A control of a loaded form (win32_controls.cpp). Labels have no window:
// their container paints them and finds them under the pointer. Panels,
// pictures and frames are windows of our own classes; buttons and text boxes
// are the system's BUTTON and EDIT controls.
class Win32Control : public Control {
 public:
  // `container` is the panel, picture or frame that holds the control;
  // nullptr for the form itself. `waitsToBeShown`: its window is made when
  // it is first shown (WindowWaitsToBeShown).
  Win32Control(Win32Form& form, const ControlSpec& design, Win32Control* container, int id,
               bool waitsToBeShown);
  ~Win32Control() override;
  Win32Control(const Win32Control&) = delete;
  Win32Control& operator=(const Win32Control&) = delete;

  // At load: places a label in its container, and makes the control's
  // window unless it waits to be shown, or its container's window does.
  void CreateWindowOf();
  // Whether the control is to have a window now: it is no label or timer,
  // has none yet, its container has one, and it shows or does not wait to.
  bool WindowDue() const;
  // Makes the control's window where the control now stands, below the
  // window `above` among its siblings (HWND_TOP for the top); shown at once
  // when `show` and the control is visible.
  void MakeWindow(HWND above, bool show);
  // The window of the control lowest among its siblings: its own, or the
  // window a label stands in with; nullptr for none.
  HWND LowestWindow() const { return window_ ? window_ : standIn_; }
  Win32Control* Container() const { return container_; }
  // A label before a text box gives the box its accessible name: a hidden
  // static window of its text, just before the box in the Z order, as
  // accessibility clients look for one. Made before the box's own window.
  void CreatePromptWindow();

  std::string Text() const override;
  void SetText(std::string_view text) override;
  bool Visible() const override;
  void SetVisible(bool visible) override;
  Twips Left() const override;
  Twips Top() const override;
  Twips Width() const override;
  Twips Height() const override;
  void Move(Twips left, Twips top) override;
  void SetSize(Twips width, Twips height) override;
  FontSpec Font() const override;
  void SetFont(const FontSpec& font) override;
  void SetForeColour(Colour colour) override;
  void SetAlignment(Alignment alignment) override;
  void SetFocus() override;
  bool HasFocus() const override;

  const std::string& Name() const { return name_; }
  ControlKind Kind() const { return kind_; }
  // The control's own window; nullptr for a label.
  HWND Window() const { return window_; }
  // The window a label is painted in: its container's, or the form's.
  HWND ContainerWindow() const;
  // A label's place in its container's client area, in pixels.
  RECT Bounds() const;
  void PaintLabel(HDC dc) const;
  // NM_CUSTOMDRAW of a button; the custom-draw answer.
  LRESULT PaintButtonCaption(const NMCUSTOMDRAW& draw) const;
  bool IsContainer() const;
  LabelLayer& Labels() { return labels_; }
  int Id() const { return id_; }
  bool IsCancelButton() const { return cancelButton_; }
  bool IsLink() const { return link_; }
  // The system's keyboard focus is on the control now: on its window, or on
  // a link's focus window.
  bool HasSystemFocus() const;
  // The control's Click event, as a press of the mouse would raise it.
  void Click();
  const std::string& Tooltip() const { return tooltip_; }
  // The pointer shown over the control; nullptr for the default.
  HCURSOR Pointer() const;
  // The colour behind the control's content and its text colour. A text in
  // no colour of its own takes the system's text colour made for the system
  // colour behind it, or black or white, whichever reads on a fixed one.
  Shade BackgroundShade() const;
  COLORREF Background() const { return BackgroundShade().colour; }
  COLORREF Foreground() const;
  bool HasOwnColours() const;
  // The window is gone with its form.
  void WindowDestroyed() { window_ = standIn_ = nullptr; }

  static LRESULT CALLBACK OwnClassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK LinkProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  LRESULT HandleOwnClassMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // The link's focus window: Tab reaches it, Enter and Space click the link,
  // and the link shows a focus rectangle while it has the focus.
  LRESULT HandleLinkMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void CreateLinkWindow();
  // The window that takes the keyboard focus for the control; nullptr for
  // a label that is no link.
  HWND FocusWindow() const;
  // Where a link's text lies in its box, for its focus rectangle.
  RECT TextExtent(HDC dc, const RECT& box) const;
  // A press and release of the left button over the control, or over one
  // of its labels, is that one's Click.
  void HandleClick(UINT message, LPARAM lParam);
  // The content of a panel, picture or frame: background, image, labels.
  void PaintContent(HDC dc, const RECT& area);
  // Where it lies: a picture's image and a frame's outline fill the client
  // area, a panel's labels only their extent.
  RECT ContentExtent() const;
  // A frame's etched outline with its caption set into the top line.
  void PaintFrameOutline(HDC dc) const;
  // The window class and styles of the control's window, shown or not.
  struct WindowStyle {
    const char* windowClass;
    DWORD style, exStyle;
  };
  WindowStyle StyleOfWindow() const;
  // An auto-sized control takes the size of its text or image. A label's is
  // measured when next asked for, so a run of changes measures once.
  void FitContent();
  void MeasureLabel() const;
  // A label's old place and its new one are repainted around a change.
  template <class Change>
  void ChangeLabel(Change change);
  void InvalidateLabel() const;
  void ApplyGeometry();

  Win32Form& form_;
  Win32Control* container_;
  int id_;
  ControlKind kind_;
  std::string name_;
  std::string text_;
  Colour foreColour_;
  Colour backColour_;
  Alignment alignment_;
  bool visible_;
  bool autoSize_;
  bool border_;
  bool cancelButton_;
  bool link_;
  bool waitsToBeShown_;
  PointerShape pointer_;
  std::string tooltip_;
  std::string imageName_;
  int left_, top_;  // pixels, in the container
  // An auto-sized label's size is a cache of its measure, hence mutable.
  mutable int width_, height_;
  mutable bool measureDue_ = false;
  // What of an auto-sized label's text can be on the screen, taken as it is
  // measured: its lines up to where each has run off the screen. The ends of
  // the text's lines are found once for each text, when it is first measured.
  mutable std::string shownText_;
  mutable std::optional<std::vector<std::size_t>> lineEnds_;
  HWND window_ = nullptr;
  // A label's window for the keyboard and accessibility clients: the focus
  // window of a link, or the hidden prompt of a text box.
  HWND standIn_ = nullptr;
  FontObject font_;
  std::optional<Artwork> artwork_;  // of a picture
  LabelLayer labels_;  // of a container
};

// A loaded form: a top-level window made from its FormSpec (win32_form.cpp).
class Win32Form : public Form {
 public:
  Win32Form(Win32Platform& platform, const FormSpec& design, FormEvents& events);
  ~Win32Form() override;
  Win32Form(const Win32Form&) = delete;
  Win32Form& operator=(const Win32Form&) = delete;

  // Makes the window, its controls, tooltips and timers.
  void Create();

  Control& Item(std::string_view name) override;
  FormTimer& Timer(std::string_view name) override;
  std::string Caption() const override;
  void SetCaption(std::string_view caption) override;
  Twips Left() const override;
  Twips Top() const override;
  Twips Width() const override;
  Twips Height() const override;
  void Move(Twips left, Twips top) override;
  void Maximise() override;
  void Show() override;
  void Unload() override;
  WindowHandle Handle() const override;

  HWND Window() const { return window_; }
  LabelLayer& Labels() { return labels_; }
  bool Loaded() const { return loaded_; }
  void StopTimers();
  bool PreviewsKeys() const { return keyPreview_; }
  // Gives the focus to the next visible control after `control` in the Tab
  // order, or to the window when there is none.
  void FocusNextAfter(HWND control);
  // Gives a control's window the focus while the form is active; an
  // inactive form keeps it for when it is active again, and is not brought
  // forward by it.
  void GiveFocus(HWND control);
  // The window of the form that has the keyboard focus, or that gets it
  // when the form is active again; nullptr for none.
  HWND KeptFocus() const;
  FormEvents& Events() { return events_; }
  Shade BackgroundShade() const;
  COLORREF Background() const { return BackgroundShade().colour; }
  // The colour scheme the form paints with, and whether its design's fixed
  // colours give way to the scheme's now.
  const ColourScheme& Colours() const;
  bool SystemColoursOnly() const;
  // A fixed colour of the design as painted: under a high-contrast scheme
  // of a form that follows it, the system's window colour.
  Shade FixedBackground(Rgb rgb) const;
  HBRUSH Brush(COLORREF colour);
  DrawingContexts& Drawing();
  Win32Control* ControlOfWindow(HWND window);
  // The button that has the keyboard focus, which Enter presses as a
  // dialog's default button; nullptr when the focus is elsewhere.
  Win32Control* FocusedButton();
  // The form of a top-level window of ours; nullptr for any other window.
  static Win32Form* OfWindow(HWND window);
  // The controls in a container window (the form's or a control's), in the
  // order of the design: its labels and the controls whose windows are
  // made (one that waits to be shown is in none yet).
  std::vector<Win32Control*> ControlsIn(HWND container) const;
  // The labels of a container window (the form's or a control's).
  LabelLayer* LabelsOfWindow(HWND window);
  void AddTooltip(const Win32Control& control);
  // A control shown for the first time whose window waited: makes it where
  // the control now stands, among its siblings' windows in the order of the
  // design, with the windows of the controls inside it that show.
  void MakeWindowOf(Win32Control& control);
  // A label's tooltip follows its place.
  void MoveTooltip(const Win32Control& label);

  // Runs an event handler of the form; an escaped exception becomes the
  // error report. Nothing runs once the form is unloaded.
  void Deliver(const std::function<void()>& handler);

  // The messages that a container (form, panel, frame) answers for the
  // controls in it: commands, control colours, pointer shapes.
  bool HandleChildMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void CreateControlsIn(const std::string& parent, Win32Control* container, int& depth);
  // The windows inside a control just made, of the controls that show.
  void MakeWindowsIn(const Win32Control& container);
  // The lowest window of the nearest earlier row beside `control` that has
  // one; HWND_TOP when none has.
  HWND WindowAbove(const Win32Control& control) const;
  // The form's own content: its background and its labels.
  void PaintContent(HDC dc, const RECT& area);
  void FocusFirstControl();
  // The system's commands from the window menu, the keyboard or the system
  // itself; true when the window has answered it.
  bool HandleSystemCommand(WPARAM command);
  // The visible cancel button that Escape presses; nullptr when none.
  Win32Control* CancelButton();
  void DestroyWindowOf();

  Win32Platform& platform_;
  FormSpec design_;
  FormEvents& events_;
  bool keyPreview_;
  HWND window_ = nullptr;
  HWND tooltips_ = nullptr;
  // The control that had the focus as the form was deactivated, or was
  // given it since: it has the focus again when the form is active.
  HWND lastFocus_ = nullptr;
  bool loaded_ = false;
  bool maximised_ = false;
  LabelLayer labels_;
  std::vector<std::unique_ptr<Win32Control>> controls_;
  std::vector<std::unique_ptr<Win32Timer>> timers_;
  std::map<std::string, Win32Control*, std::less<>> controlsByName_;
  std::map<HWND, Win32Control*> controlsByWindow_;
  std::map<COLORREF, BrushObject> brushes_;
};

}  // namespace porthaven
