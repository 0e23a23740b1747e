#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "runtime/platform_error.h"
#include "runtime/text_file.h"

namespace porthaven {
namespace {

// Bytes from memory, handed out a few at a time so that reads cross the
// boundaries of the reader's buffer.
class MemorySource : public ByteSource {
 public:
  MemorySource(std::string bytes, std::size_t step) : bytes_(std::move(bytes)), step_(step) {}
  std::size_t Read(char* buffer, std::size_t size) override {
    const std::size_t n = std::min({size, step_, bytes_.size() - at_});
    std::memcpy(buffer, bytes_.data() + at_, n);
    at_ += n;
    return n;
  }
  // The bytes the reader has taken so far.
  std::size_t HandedOut() const { return at_; }

 private:
  std::string bytes_;
  std::size_t step_;
  std::size_t at_ = 0;
};

TextInput Open(const std::string& bytes, std::size_t step = 3) {
  return TextInput(std::make_unique<MemorySource>(bytes, step));
}

// Reads fields until the end of the file; the last entry is "<62>" when the
// reading ended in the end-of-file error.
std::vector<std::string> AllFields(const std::string& bytes) {
  TextInput input = Open(bytes);
  std::vector<std::string> fields;
  for (int i = 0; i < 10; ++i) {
    try {
      fields.push_back(input.ReadField());
    } catch (const PlatformError& error) {
      fields.push_back("<" + std::to_string(error.number()) + ">");
      break;
    }
  }
  return fields;
}

TEST(FieldRule, ReadsFieldsAsTheSettingsFilesUseThem) {
  struct Case {
    const char* bytes;
    std::vector<std::string> fields;
  };
  const Case cases[] = {
      {"12\r\n", {"12", "<62>"}},
      {"10,20\r\n", {"10", "20", "<62>"}},
      {"/x\r\n/y\r\n", {"/x", "/y", "<62>"}},
      {"/x\n/y", {"/x", "/y", "<62>"}},
      {"/x\r/y\r", {"/x", "/y", "<62>"}},
      {"  \t 7  \r\n", {"7", "<62>"}},
      {"\"a, b\"\r\n", {"a, b", "<62>"}},
      {"\"quoted\" tail,next", {"quoted", "next", "<62>"}},
      {"\"two\r\nlines\"", {"two\r\nlines", "<62>"}},
      {"\"unclosed", {"unclosed", "<62>"}},
      {",/c\r\n", {"", "/c", "<62>"}},
      {"\r\n7\r\n", {"", "7", "<62>"}},
      {"", {"<62>"}},
      {"   ", {"<62>"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
    EXPECT_EQ(AllFields(c.bytes), c.fields);
  }
}

TEST(LineInput, ReadsWholeLinesUnchanged) {
  TextInput input = Open("  first , \"x\"\r\n\r\nthird\rfourth\nlast without end", 2);
  EXPECT_EQ(input.ReadLine(), "  first , \"x\"");
  EXPECT_EQ(input.ReadLine(), "");
  EXPECT_EQ(input.ReadLine(), "third");
  EXPECT_EQ(input.ReadLine(), "fourth");
  EXPECT_EQ(input.ReadLine(), "last without end");
  EXPECT_TRUE(input.AtEnd());
  try {
    input.ReadLine();
    ADD_FAILURE() << "no error";
  } catch (const PlatformError& error) {
    EXPECT_EQ(error.number(), kInputPastEndOfFile);
  }
}

TEST(LineInput, SkipsLinesAsItReadsThem) {
  TextInput input = Open("one\r\ntwo\rthree\nfour\r\n\r\nsix", 2);
  input.SkipLine();
  EXPECT_EQ(input.ReadLine(), "two");
  input.SkipLine();
  EXPECT_EQ(input.ReadLine(), "four");
  input.SkipLine();
  EXPECT_EQ(input.ReadLine(), "six");
  try {
    input.SkipLine();
    ADD_FAILURE() << "no error";
  } catch (const PlatformError& error) {
    EXPECT_EQ(error.number(), kInputPastEndOfFile);
  }
}

TEST(LineInput, KeepsEveryByteOfALongLine) {
  std::string line(100'000, 'x');
  line[5] = '\0';
  line[70'000] = '\xff';
  TextInput input = Open(line + "\r\nnext", 40'000);
  EXPECT_EQ(input.ReadLine(), line);
  EXPECT_EQ(input.ReadLine(), "next");
}

// A settings file of one 10 MB line and more after it: the field is read
// whole, and the reader takes from the file no more than the field, its line
// end and one buffer beyond.
TEST(FieldRule, ReadsALongFieldWithoutTakingWhatFollows) {
  const std::string field(10 * 1024 * 1024, '7');
  for (const std::string& end : {std::string("\r\n"), std::string(",")}) {
    SCOPED_TRACE(end == "," ? "ended by a comma" : "ended by CR LF");
    auto source = std::make_unique<MemorySource>(field + end + field + "\r\n", 1u << 20);
    const MemorySource& file = *source;
    TextInput input(std::move(source));
    EXPECT_EQ(input.ReadField(), field);
    EXPECT_LE(file.HandedOut(), field.size() + end.size() + 16 * 1024);
  }
}

// A line of up to the bound is read whole, whatever ends it and wherever the
// reads are cut; a longer one is refused after the bound, and the next read
// goes on from there.
TEST(LineInput, ReadsABoundedLineOrRefusesALongerOne) {
  struct Case {
    std::string bytes;
    bool fits;
    std::string line;
  };
  const Case cases[] = {
      {"12345\r\nnext", true, "12345"},
      {"12345\rnext", true, "12345"},
      {"12345\nnext", true, "12345"},
      {"12345", true, "12345"},
      {"\r\nnext", true, ""},
      {"123456\r\nnext", false, "12345"},
      {"123456", false, "12345"},
  };
  for (const auto& c : cases) {
    for (const std::size_t step : {1u, 2u, 5u, 6u, 100u}) {
      SCOPED_TRACE(testing::Message() << testing::PrintToString(c.bytes) << ", reads of " << step);
      TextInput input = Open(c.bytes, step);
      std::string line = "left over";
      EXPECT_EQ(input.ReadBoundedLine(line, 5), c.fits);
      EXPECT_EQ(line, c.line);
      if (c.fits && c.bytes.ends_with("next")) {
        EXPECT_EQ(input.ReadLine(), "next");
      }
      if (!c.fits) {
        EXPECT_EQ(input.ReadLine(), c.bytes.substr(5, 1));
      }
    }
  }
}

// A line of 20 MB with no end costs the reader its bound and one
// buffer of the file, no more.
TEST(LineInput, TakesNoMoreOfALineWithNoEndThanItsBound) {
  auto source = std::make_unique<MemorySource>(std::string(20 * 1024 * 1024, 's'), 1u << 20);
  const MemorySource& file = *source;
  TextInput input(std::move(source));
  std::string line;
  EXPECT_FALSE(input.ReadBoundedLine(line, 780));
  EXPECT_EQ(line, std::string(780, 's'));
  EXPECT_LE(file.HandedOut(), 780u + 16 * 1024);
}

}  // namespace
}  // namespace porthaven
