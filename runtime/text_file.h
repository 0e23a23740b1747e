#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace porthaven {

// The bytes of an open file. Implementations raise a PlatformError when the
// device fails; Read gives 0 at the end of the file.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual std::size_t Read(char* buffer, std::size_t size) = 0;
};

// Bytes written to a file opened for output. Write and Finish raise a
// PlatformError (disk full, device error) when the data cannot be stored;
// Finish flushes and closes.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual void Write(const char* data, std::size_t size) = 0;
  virtual void Finish() = 0;
};

// A text file open for reading, in the system code page, read one line or one
// field at a time. It holds only a small buffer and the item being read, never
// the whole file. The file closes when the object goes away.
class TextInput {
 public:
  explicit TextInput(std::unique_ptr<ByteSource> source);
  TextInput(TextInput&&) noexcept;
  TextInput& operator=(TextInput&&) noexcept;
  ~TextInput();

  // One whole line, unchanged, without its line end. A line ends at CR LF,
  // CR or LF, or at the end of the file. Error 62 when nothing is left.
  std::string ReadLine();
  // The same into `line`, whose storage is reused.
  void ReadLine(std::string& line);
  // The same for a line of at most `maxBytes` bytes; false for a longer one,
  // of which only its first `maxBytes` bytes are read (into `line`), so that
  // a line with no end costs no more than a short one.
  bool ReadBoundedLine(std::string& line, std::size_t maxBytes);

  // Passes over one whole line as ReadLine reads it, without keeping its
  // text, so that a long line costs no memory. Error 62 when nothing is left.
  void SkipLine();

  // One field by the field rule:
  //  - spaces and tabs in front of the field are skipped;
  //  - a field that begins with a double quote runs to the next double quote
  //    (a comma or line end between them belongs to it); anything after the
  //    closing quote up to the next comma or line end is dropped;
  //  - any other field runs up to the next comma, line end or the end of the
  //    file, with blanks at its end removed;
  //  - the comma or line end that ends a field is consumed;
  //  - error 62 when nothing but the end of the file remains.
  std::string ReadField();

  bool AtEnd();
  void Close();

 private:
  static constexpr int kEnd = -1;

  // Reads the next chunk of the file into the buffer; false at its end.
  bool Refill();
  // The next character, or kEnd. Inline: it runs a few times per line, and
  // only a used-up buffer needs the call that refills it.
  int Peek() {
    return position_ != size_ ? static_cast<unsigned char>(buffer_[position_]) : PeekAfterRefill();
  }
  int PeekAfterRefill();
  int Get();
  void SkipLineEndAfterCr();
  // Reads one line into `line`, or passes over it when `line` is null; stops
  // after `maxBytes` bytes of a longer line and gives false.
  bool ReadLineInto(std::string* line, std::size_t maxBytes);
  // Appends the characters up to the first for which `stop` holds, a run of
  // the buffer at a time, and consumes that one; gives it, or kEnd.
  template <class Stop>
  int TakeUntil(std::string& text, Stop stop);

  std::unique_ptr<ByteSource> source_;
  std::unique_ptr<char[]> buffer_;  // made at the first read
  std::size_t size_ = 0;            // bytes in the buffer
  std::size_t position_ = 0;
  bool exhausted_ = false;
};

// A text file open for writing. WriteLine writes the text and CR LF; Close
// flushes and raises when the data could not be stored.
class TextOutput {
 public:
  explicit TextOutput(std::unique_ptr<ByteSink> sink);
  TextOutput(TextOutput&&) noexcept;
  TextOutput& operator=(TextOutput&&) noexcept;
  ~TextOutput();

  void WriteLine(std::string_view text);
  void Close();

 private:
  std::unique_ptr<ByteSink> sink_;
};

}  // namespace porthaven
