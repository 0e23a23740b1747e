/*
 * Formats windows and controls as tab-separated lines for output. Names and texts go through
 * EscapeText, so a tab or line break inside them cannot be mistaken for a field or line boundary.
 */
#include "window_lines.h"

#include <cstdio>

#include "text_escape.h"

namespace winprobe {

namespace {

std::string RectText(const RECT& rect) {
  return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) + "," +
         std::to_string(rect.bottom);
}

}  // namespace

std::string HandleText(HWND window) {
  char text[32];
  // A 64-bit handle needs at most 19 characters: "0x", 16 digits and the closing NUL.
  std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(reinterpret_cast<ULONG_PTR>(window)));
  return text;
}

std::string WindowLine(const WindowInfo& window) {
  return HandleText(window.handle) + "\t" + std::to_string(window.processId) + "\t" +
         EscapeText(window.processName) + "\t" + (window.visible ? "1" : "0") + "\t" +
         RectText(window.screenRect) + "\t" + EscapeText(window.className) + "\t" + EscapeText(window.text);
}

std::string ControlLine(const WindowInfo& control, HWND topLevel) {
  // The stored rectangle is in screen coordinates and is converted here, at the time of printing,
  // so `topLevel` must still exist.
  return HandleText(control.handle) + "\t" + std::to_string(control.controlId) + "\t" +
         (control.visible ? "1" : "0") + "\t" + RectText(ToClient(topLevel, control.screenRect)) + "\t" +
         EscapeText(control.className) + "\t" + EscapeText(control.text);
}

}  // namespace winprobe
