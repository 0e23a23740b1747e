#pragma once

#include <functional>

#include "win32_gdi.h"
#include "win32_windows.h"

namespace porthaven {

// The device contexts that the program's windows paint and measure text
// through, kept from one paint to the next: getting the screen's context, or
// making a memory context and bitmap, costs more than drawing a line of text.
// One set serves every window, as the program's one thread paints one window
// at a time.
class DrawingContexts {
 public:
  DrawingContexts();
  ~DrawingContexts();
  DrawingContexts(const DrawingContexts&) = delete;
  DrawingContexts& operator=(const DrawingContexts&) = delete;

  // A memory context of the screen's resolution, to measure text in.
  HDC Measuring() const { return measuring_.get(); }
  // The paint buffer: a memory context with a bitmap like `screen`'s of at
  // least `width` by `rows` pixels selected; nullptr when there is no memory
  // for it. The bitmap grows to the largest asked for and stays.
  HDC Buffer(HDC screen, int width, int rows);
  // The size of the buffer's bitmap so far; none before the first paint
  // that needs one.
  SIZE BufferSize() const { return {width_, rows_}; }

 private:
  MemoryDC measuring_;
  MemoryDC buffer_;
  BitmapObject pixels_;
  HGDIOBJ bufferDefault_ = nullptr;  // the bitmap the buffer was made with
  int width_ = 0;
  int rows_ = 0;
};

// Draws a container's content: a device context and the part of the client
// area to draw, in client co-ordinates.
using PaintContentFunction = std::function<void(HDC dc, const RECT& area)>;

// WM_PAINT of a container: where its content lies (`content`, in client
// co-ordinates), it is drawn into the paint buffer, band by band, and each
// band copied to the screen in one step, so that the background never shows
// alone between the fill and the labels (no flicker). Around it there is
// background alone: it is filled on the screen straight away, so that a
// screen-sized window of a few labels costs what they cost, not a copy of
// every pixel. Each pixel reaches the screen once, the content first.
void PaintBuffered(HWND window, DrawingContexts& drawing, HBRUSH background, const RECT& content,
                   const PaintContentFunction& paintContent);

// WM_PRINTCLIENT of a container: its content drawn straight into the caller's
// device context, for pictures of a window taken off screen.
void PrintClient(HWND window, HDC dc, const PaintContentFunction& paintContent);

}  // namespace porthaven
