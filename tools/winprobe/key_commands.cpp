/*
 * Posts keyboard messages to the window or control that the arguments select, then prints that
 * receiver. The words are checked in full before the first message goes out, so a usage error
 * leaves the receiver untouched. Posting stops early once the receiver has gone, and that still
 * counts as success.
 */
#include <cstdio>
#include <vector>

#include "commands.h"
#include "failures.h"
#include "input_poster.h"
#include "key_names.h"
#include "selectors.h"
#include "window_lines.h"

namespace winprobe {

namespace {

// Keyboard message parameters as the system builds them for one stroke:
// repeat count 1, the scan code, the extended-key bit; a key-up also has
// the previous-state and transition bits.
constexpr LPARAM kRepeatOnce = 1;
constexpr LPARAM kExtendedBit = 1 << 24;
// The unsigned 1u keeps the shift into bit 31 clear of int's sign bit.
constexpr LPARAM kKeyUpBits = (1 << 30) | (1u << 31);

void PrintReceiver(const Target& target) {
  std::printf("%s\n", target.control ? ControlLine(*target.control, target.window.handle).c_str()
                                     : WindowLine(target.window).c_str());
}

}  // namespace

int SendKeys(Arguments& arguments) {
  const Target target = TakeTarget(arguments);
  const auto names = arguments.TakePositionals();
  if (names.empty()) throw UsageError{"name at least one key"};
  std::vector<VirtualKey> keys;
  for (const std::string& name : names) {
    const auto key = VirtualKeyNamed(name);
    if (!key) throw UsageError{"unknown key \"" + name + "\""};
    keys.push_back(*key);
  }
  InputPoster poster(target.Receiver());
  for (const VirtualKey& key : keys) {
    // With scan code 0x1C for ENTER, the down stroke carries 0x001C0001 and the up stroke
    // 0xC01C0001.
    const LPARAM stroke = kRepeatOnce | (static_cast<LPARAM>(MapVirtualKeyA(key.code, MAPVK_VK_TO_VSC)) << 16) |
                          (key.extended ? kExtendedBit : 0);
    if (!poster.Post(WM_KEYDOWN, key.code, stroke) || !poster.Post(WM_KEYUP, key.code, stroke | kKeyUpBits)) break;
  }
  PrintReceiver(target);
  return kExitOk;
}

int TypeText(Arguments& arguments) {
  const Target target = TakeTarget(arguments);
  const auto words = arguments.TakePositionals();
  if (words.size() != 1) throw UsageError{"give the text as one word (quote it)"};
  InputPoster poster(target.Receiver());
  // Going through unsigned char keeps a byte such as 0xE9 from being sign-extended. An empty word
  // posts nothing and succeeds.
  for (const char c : words.front())
    if (!poster.Post(WM_CHAR, static_cast<unsigned char>(c), kRepeatOnce)) break;
  PrintReceiver(target);
  return kExitOk;
}

}  // namespace winprobe
