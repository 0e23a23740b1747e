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

// Resamples one line of `count` values spaced `stride` apart from `from`
// source samples to `to` samples: each takes the average of the source
// samples it covers, weighted by how much of each it covers.
void Resample(const float* source, int from, float* target, int to, int stride) {
  const double step = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    const double start = i * step;
    const double end = start + step;
    double sum = 0;
    for (int j = static_cast<int>(start); j < from && j < end; ++j) {
      sum += source[j * stride] * (std::min<double>(j + 1, end) - std::max<double>(j, start));
    }
    target[i * stride] = static_cast<float>(sum / step);
  }
}

// The pixel size in the header of a bitmap resource; nullopt when the
// program carries no such bitmap or its header is no picture's.
std::optional<SIZE> ResourceBitmapSize(const std::string& name) {
  HRSRC found = FindResourceA(Instance(), name.c_str(), MAKEINTRESOURCEA(2) /* RT_BITMAP */);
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
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(source.cx) * source.cy);
  if (!GetDIBits(dc, image, 0, source.cy, pixels.data(), &sourceInfo, DIB_RGB_COLORS)) return;

  std::vector<std::uint32_t> result(static_cast<std::size_t>(shown.cx) * shown.cy);
  std::vector<float> wide(static_cast<std::size_t>(shown.cx) * source.cy);
  std::vector<float> done(static_cast<std::size_t>(shown.cx) * shown.cy);
  std::vector<float> channel(pixels.size());
  for (int shift : {0, 8, 16}) {
    for (std::size_t i = 0; i < pixels.size(); ++i) channel[i] = (pixels[i] >> shift) & 0xFF;
    for (int y = 0; y < source.cy; ++y) {
      Resample(&channel[static_cast<std::size_t>(y) * source.cx], source.cx,
               &wide[static_cast<std::size_t>(y) * shown.cx], shown.cx, 1);
    }
    for (int x = 0; x < shown.cx; ++x) Resample(&wide[x], source.cy, &done[x], shown.cy, shown.cx);
    for (std::size_t i = 0; i < done.size(); ++i) {
      const auto value = static_cast<std::uint32_t>(std::clamp(done[i] + 0.5f, 0.0f, 255.0f));
      result[i] |= value << shift;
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

Artwork::Artwork(std::string name) : name_(std::move(name)) {
  const std::optional<SIZE> pixels = ResourceBitmapSize(name_);
  if (!pixels) RaiseError(kInvalidPicture, "LoadPicture");
  pixels_ = *pixels;
}

void Artwork::Draw(HDC dc, POINT at, SIZE shown) {
  if (!scaled_ || scaled_->Size().cx != shown.cx || scaled_->Size().cy != shown.cy) {
    BitmapObject image(static_cast<HBITMAP>(
        LoadImageA(Instance(), name_.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    // Nothing to draw when the system cannot read it now (out of memory).
    if (!image) return;
    scaled_.emplace(dc, image.get(), shown);
  }
  scaled_->Draw(dc, at);
}

}  // namespace porthaven
