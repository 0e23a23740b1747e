#include "text_file.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform_error.h"

namespace porthaven {

namespace {
constexpr std::size_t kChunk = 16 * 1024;

// The first CR or LF in [begin, end), or `end`: two memchr scans, the
// second only as far as the first LF, are much faster than a loop over the
// characters.
const char* LineEnd(const char* begin, const char* end) {
  const auto* lf = static_cast<const char*>(std::memchr(begin, '\n', static_cast<std::size_t>(end - begin)));
  const char* const limit = lf ? lf : end;
  const auto* cr = static_cast<const char*>(std::memchr(begin, '\r', static_cast<std::size_t>(limit - begin)));
  return cr ? cr : limit;
}
}  // namespace

TextInput::TextInput(std::unique_ptr<ByteSource> source) : source_(std::move(source)) {}
TextInput::TextInput(TextInput&&) noexcept = default;
TextInput& TextInput::operator=(TextInput&&) noexcept = default;
TextInput::~TextInput() = default;

bool TextInput::Refill() {
  if (exhausted_ || !source_) return false;
  // Uninitialised: the buffer is filled before it is read.
  if (!buffer_) buffer_.reset(new char[kChunk]);
  size_ = source_->Read(buffer_.get(), kChunk);
  position_ = 0;
  if (size_ == 0) exhausted_ = true;
  return size_ != 0;
}

int TextInput::PeekAfterRefill() {
  if (!Refill()) return kEnd;
  return static_cast<unsigned char>(buffer_[position_]);
}

int TextInput::Get() {
  const int c = Peek();
  if (c != kEnd) ++position_;
  return c;
}

void TextInput::SkipLineEndAfterCr() {
  if (Peek() == '\n') Get();
}

bool TextInput::AtEnd() { return Peek() == kEnd; }

bool TextInput::ReadLineInto(std::string* line, std::size_t maxBytes) {
  if (AtEnd()) RaiseError(kInputPastEndOfFile, "Line Input");
  // The line is taken from the buffer a run at a time, up to its end or the
  // buffer's.
  std::size_t room = maxBytes;
  do {
    const char* const begin = buffer_.get() + position_;
    const char* const end = buffer_.get() + size_;
    const char* const stop = LineEnd(begin, end);
    const auto length = static_cast<std::size_t>(stop - begin);
    if (length > room) {
      // The byte after the room is no line end: the line is longer.
      if (line) line->append(begin, room);
      position_ += room;
      return false;
    }
    room -= length;
    if (line) line->append(begin, stop);
    position_ = static_cast<std::size_t>(stop - buffer_.get());
    if (stop != end) {
      ++position_;
      if (*stop == '\r') SkipLineEndAfterCr();
      return true;
    }
  } while (Refill());
  return true;
}

std::string TextInput::ReadLine() {
  std::string line;
  ReadLine(line);
  return line;
}

void TextInput::ReadLine(std::string& line) { ReadBoundedLine(line, std::string::npos); }

bool TextInput::ReadBoundedLine(std::string& line, std::size_t maxBytes) {
  line.clear();
  return ReadLineInto(&line, maxBytes);
}

void TextInput::SkipLine() { ReadLineInto(nullptr, std::string::npos); }

template <class Stop>
int TextInput::TakeUntil(std::string& text, Stop stop) {
  while (Peek() != kEnd) {
    const char* const begin = buffer_.get() + position_;
    const char* const end = buffer_.get() + size_;
    const char* const at = std::find_if(begin, end, stop);
    text.append(begin, at);
    position_ = static_cast<std::size_t>(at - buffer_.get());
    if (at != end) {
      ++position_;
      return static_cast<unsigned char>(*at);
    }
  }
  return kEnd;
}

std::string TextInput::ReadField() {
  while (Peek() == ' ' || Peek() == '\t') Get();
  if (AtEnd()) RaiseError(kInputPastEndOfFile, "Input");
  std::string field;
  if (Peek() == '"') {
    Get();
    TakeUntil(field, [](char c) { return c == '"'; });
    // Whatever stands between the closing quote and the delimiter is dropped.
    for (int c = Get(); c != kEnd && c != ',' && c != '\n'; c = Get()) {
      if (c == '\r') {
        SkipLineEndAfterCr();
        break;
      }
    }
    return field;
  }
  if (TakeUntil(field, [](char c) { return c == ',' || c == '\r' || c == '\n'; }) == '\r')
    SkipLineEndAfterCr();
  while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) field.pop_back();
  return field;
}

void TextInput::Close() {
  source_.reset();
  buffer_.reset();
  size_ = 0;
  position_ = 0;
  exhausted_ = true;
}

TextOutput::TextOutput(std::unique_ptr<ByteSink> sink) : sink_(std::move(sink)) {}
TextOutput::TextOutput(TextOutput&&) noexcept = default;
TextOutput& TextOutput::operator=(TextOutput&&) noexcept = default;

TextOutput::~TextOutput() {
  // A file abandoned by an error is closed without a second error.
  if (sink_) {
    try {
      sink_->Finish();
    } catch (const PlatformError&) {
    }
  }
}

void TextOutput::WriteLine(std::string_view text) {
  if (!sink_) RaiseError(kBadFileNameOrNumber, "Print");
  sink_->Write(text.data(), text.size());
  sink_->Write("\r\n", 2);
}

void TextOutput::Close() {
  if (!sink_) return;
  auto sink = std::move(sink_);
  sink->Finish();
}

}  // namespace porthaven
