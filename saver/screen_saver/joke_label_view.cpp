/*
 * Carries out the message rotation's requests on a label, reading sizes and positions back from
 * the label, its window and the window system. It keeps no copies, so each answer is the current
 * one.
 */
#include "joke_label_view.h"

#include "platform/window_system.h"

namespace porthaven {

JokeLabelView::JokeLabelView(WindowSystem& windows, Form& window, Control& jokeLabel)
    : windows_(windows), window_(window), label_(jokeLabel) {}

void JokeLabelView::Hide() { label_.SetVisible(false); }
void JokeLabelView::Show() { label_.SetVisible(true); }
void JokeLabelView::SetText(std::string_view text) { label_.SetText(text); }

void JokeLabelView::SetColour(int paletteEntry) {
  label_.SetForeColour(Colour::Of(windows_.Palette(paletteEntry)));
}

// A font is set as a whole, so the current one is read, changed in one field and set again;
// typeface, weight and size can then be changed in any order without losing each other.
void JokeLabelView::SetTypeface(const std::string& name) {
  FontSpec font = label_.Font();
  font.name = name;
  label_.SetFont(font);
}

void JokeLabelView::SetBold(bool bold) {
  FontSpec font = label_.Font();
  font.bold = bold;
  label_.SetFont(font);
}

float JokeLabelView::Size() const { return label_.Font().size; }

void JokeLabelView::SetSize(float points) {
  FontSpec font = label_.Font();
  font.size = points;
  label_.SetFont(font);
}

Twips JokeLabelView::MeasuredWidth() const { return label_.Width(); }
Twips JokeLabelView::MeasuredHeight() const { return label_.Height(); }
Twips JokeLabelView::WindowWidth() const { return window_.Width(); }
Twips JokeLabelView::ScreenHeight() const { return windows_.ScreenHeight(); }
// Move takes both co-ordinates, so the one that stays is read back.
void JokeLabelView::SetLeft(Twips left) { label_.Move(left, label_.Top()); }
void JokeLabelView::SetTop(Twips top) { label_.Move(label_.Left(), top); }

}  // namespace porthaven
