/*
 * Cuts the text at its line breaks and fills lines greedily with whole words from each piece,
 * giving back views into the caller's characters, which must outlive the lines.
 */
#include "text_wrap.h"

namespace porthaven {

namespace {

bool IsBlank(char c) { return c == ' '; }

void WrapParagraph(std::string_view paragraph, int width,
                   const std::function<int(std::string_view)>& widthOf,
                   std::vector<std::string_view>& lines) {
  std::size_t start = 0;
  // The body runs once even for an empty paragraph, so a blank line of the text still gives an
  // empty line.
  do {
    // The words that fit from `start`, the first one whatever its width.
    std::size_t end = start;
    std::size_t next = start;
    while (next < paragraph.size()) {
      std::size_t wordEnd = next;
      while (wordEnd < paragraph.size() && IsBlank(paragraph[wordEnd])) ++wordEnd;
      while (wordEnd < paragraph.size() && !IsBlank(paragraph[wordEnd])) ++wordEnd;
      // With one unit per character and width 6, "ab cd ef" measures 5 up to "cd" and 8 up to
      // "ef", so "ab cd" is one line and "ef" the next.
      if (end > start && widthOf(paragraph.substr(start, wordEnd - start)) > width) break;
      end = next = wordEnd;
    }
    lines.push_back(paragraph.substr(start, end - start));
    start = end;
    while (start < paragraph.size() && IsBlank(paragraph[start])) ++start;
  } while (start < paragraph.size());
}

}  // namespace

std::vector<std::string_view> WrapText(std::string_view text, int width,
                                       const std::function<int(std::string_view)>& widthOf) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find_first_of("\r\n", start);
    WrapParagraph(text.substr(start, end == std::string_view::npos ? end : end - start), width,
                  widthOf, lines);
    if (end == std::string_view::npos) return lines;
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
}

}  // namespace porthaven
