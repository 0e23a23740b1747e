#include "win32_image.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "runtime/platform_error.h"
#include "win32_gdi.h"

namespace porthaven {

namespace {

HINSTANCE Instance() { return GetModuleHandleA(nullptr); }

SIZE BitmapSize(HBITMAP image) {
  BITMAP bitmap{};
  GetObjectA(image, sizeof(bitmap), &bitmap);
  return {bitmap.bmWidth, bitmap.bmHeight};
}

BITMAPINFO TopDown32(SIZE size) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = size.cx;
  info.bmiHeader.biHeight = -size.cy;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

// A buffer of the scaling, taken from the system and given back whole when
// the scaling is done: a block of the heap would stay with the program as
// free space, and the first pictures are the largest blocks it ever asks for.
template <class Value>
class ScratchBuffer {
 public:
  explicit ScratchBuffer(std::size_t count)
      : values_(static_cast<Value*>(
            VirtualAlloc(nullptr, count * sizeof(Value), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE))) {}
  ~ScratchBuffer() {
    if (values_) VirtualFree(values_, 0, MEM_RELEASE);
  }
  ScratchBuffer(const ScratchBuffer&) = delete;
  ScratchBuffer& operator=(const ScratchBuffer&) = delete;
  explicit operator bool() const { return values_ != nullptr; }
  Value* get() const { return values_; }
  Value& operator[](std::size_t i) const { return values_[i]; }

 private:
  Value* values_;
};

// Resamples one line from `from` source samples to `to` samples: each takes
// the average of the source samples it covers, weighted by how much of each
// it covers. `source(j)` reads sample j; `target(i, value)` takes sample i.
template <class Source, class Target>
void Resample(Source source, int from, Target target, int to) {
  const double step = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    const double start = i * step;
    const double end = start + step;
    double sum = 0;
    for (int j = static_cast<int>(start); j < from && j < end; ++j) {
      sum += source(j) * (std::min<double>(j + 1, end) - std::max<double>(j, start));
    }
    target(i, static_cast<float>(sum / step));
  }
}

HRSRC FindBitmap(const std::string& name) {
  return FindResourceA(Instance(), name.c_str(), MAKEINTRESOURCEA(2) /* RT_BITMAP */);
}

// The pixel size in the header of a bitmap resource; nullopt when the
// program carries no such bitmap or its header is no picture's.
std::optional<SIZE> ResourceBitmapSize(const std::string& name) {
  HRSRC found = FindBitmap(name);
  HGLOBAL loaded = found ? LoadResource(Instance(), found) : nullptr;
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (!data || SizeofResource(Instance(), found) < sizeof(BITMAPINFOHEADER)) return std::nullopt;
  const auto& header = *static_cast<const BITMAPINFOHEADER*>(data);
  if (header.biSize < sizeof(BITMAPINFOHEADER) || header.biWidth <= 0 || header.biHeight == 0 ||
      header.biPlanes != 1) {
    return std::nullopt;
  }
  return SIZE{header.biWidth, std::abs(header.biHeight)};
}

}  // namespace

SIZE ImagePixelSize(SIZE artworkPixels, const PixelScale& scale) {
  return {scale.ToPixelsX(ArtworkTwips(artworkPixels.cx)),
          scale.ToPixelsY(ArtworkTwips(artworkPixels.cy))};
}

// GDI's own HALFTONE stretching is not a filter everywhere (Wine picks
// pixels), so the image is averaged here, by area.
ScaledImage::ScaledImage(HDC dc, HBITMAP image, SIZE shown) {
  const SIZE source = BitmapSize(image);
  if (source.cx <= 0 || source.cy <= 0 || shown.cx <= 0 || shown.cy <= 0) return;
  BITMAPINFO sourceInfo = TopDown32(source);
  const ScratchBuffer<std::uint32_t> pixels(static_cast<std::size_t>(source.cx) * source.cy);
  const ScratchBuffer<float> wide(static_cast<std::size_t>(shown.cx) * source.cy);
  if (!pixels || !wide ||
      !GetDIBits(dc, image, 0, source.cy, pixels.get(), &sourceInfo, DIB_RGB_COLORS)) {
    return;
  }

  // Channel by channel, across and then down, read from the pixels and
  // packed into the result in place: besides the two images only one
  // channel's pass across is held.
  std::vector<std::uint32_t> result(static_cast<std::size_t>(shown.cx) * shown.cy);
  for (int shift : {0, 8, 16}) {
    for (int y = 0; y < source.cy; ++y) {
      const std::uint32_t* row = &pixels[static_cast<std::size_t>(y) * source.cx];
      float* wideRow = &wide[static_cast<std::size_t>(y) * shown.cx];
      Resample([&](int x) { return static_cast<float>((row[x] >> shift) & 0xFF); }, source.cx,
               [&](int x, float value) { wideRow[x] = value; }, shown.cx);
    }
    for (int x = 0; x < shown.cx; ++x) {
      Resample([&](int y) { return wide[static_cast<std::size_t>(y) * shown.cx + x]; }, source.cy,
               [&](int y, float value) {
                 const auto level = static_cast<std::uint32_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
                 result[static_cast<std::size_t>(y) * shown.cx + x] |= level << shift;
               },
               shown.cy);
    }
  }
  size_ = shown;
  pixels_ = std::move(result);
}

void ScaledImage::Draw(HDC dc, POINT at) const {
  if (pixels_.empty()) return;
  BITMAPINFO info = TopDown32(size_);
  SetDIBitsToDevice(dc, at.x, at.y, size_.cx, size_.cy, 0, 0, 0, size_.cy, pixels_.data(), &info,
                    DIB_RGB_COLORS);
}

// With a drawing at half the size, the artwork's size is twice that one's:
// the large bitmap's header is not read, so a screen that shows only the
// small one never touches the large one's pages.
Artwork::Artwork(std::string name)
    : name_(std::move(name)), halfSizePixels_(ResourceBitmapSize(kHalfSizePrefix + name_)) {
  std::optional<SIZE> pixels;
  if (!halfSizePixels_) {
    pixels = ResourceBitmapSize(name_);
  } else if (FindBitmap(name_)) {
    pixels = SIZE{2 * halfSizePixels_->cx, 2 * halfSizePixels_->cy};
  }
  if (!pixels) RaiseError(kInvalidPicture, "LoadPicture");
  pixels_ = *pixels;
}

std::string Artwork::SourceFor(SIZE shown) const {
  const bool halfIsEnough =
      halfSizePixels_ && shown.cx <= halfSizePixels_->cx && shown.cy <= halfSizePixels_->cy;
  return halfIsEnough ? kHalfSizePrefix + name_ : name_;
}

void Artwork::Draw(HDC dc, POINT at, SIZE shown) {
  if (!scaled_ || scaled_->Size().cx != shown.cx || scaled_->Size().cy != shown.cy) {
    BitmapObject image(static_cast<HBITMAP>(
        LoadImageA(Instance(), SourceFor(shown).c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    // Nothing to draw when the system cannot read it now (out of memory).
    if (!image) return;
    scaled_.emplace(dc, image.get(), shown);
  }
  scaled_->Draw(dc, at);
}

}  // namespace porthaven
