#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace porthaven {

// The lines of a word-wrapped label's text in a box `width` wide, where
// `widthOf` measures a piece of text in the label's font. A line break of
// the text (CR LF, or a lone CR or LF) ends a line. Within one, lines break
// only at blanks, so a word with a hyphen in it ("Dial-Up") is never split,
// and the blanks at a break take no room: a line fits when its words do. A
// word wider than the box stands alone on its line.
std::vector<std::string_view> WrapText(std::string_view text, int width,
                                       const std::function<int(std::string_view)>& widthOf);

}  // namespace porthaven
