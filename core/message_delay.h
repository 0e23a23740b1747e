#pragma once

#include <optional>
#include <string>

namespace porthaven {

// The delay between rotating messages, in seconds: the one home of its
// default, the range the settings dialog accepts, how its texts are read and
// written, and the message timer's interval that it gives. The build passes
// the three numbers in, so that the setup program writes the same default.
class MessageDelay {
 public:
  static constexpr int kDefaultSeconds = PORTHAVEN_DELAY_DEFAULT;
  static constexpr int kShortestSeconds = PORTHAVEN_DELAY_SHORTEST;
  static constexpr int kLongestSeconds = PORTHAVEN_DELAY_LONGEST;
  static constexpr int kDefaultIntervalMs = kDefaultSeconds * 1000;

  static MessageDelay Default() { return MessageDelay(kDefaultSeconds); }
  // The delay a user typed: the number the text begins with, as a text box
  // is read; nothing when that number is too large to be one (1E400).
  static std::optional<MessageDelay> Typed(const std::string& text);
  // The delay of a settings file's text: the whole text a number, blanks
  // around it allowed, a fraction with the regional separator or with ".",
  // which the dialog writes; nothing for any other text.
  static std::optional<MessageDelay> Saved(const std::string& text, char decimalSeparator);
  // The message timer's interval for a settings file's text; the default
  // interval for a text that is no delay or a count that does not fit.
  static int IntervalMsOf(const std::string& text, char decimalSeparator);

  // Between the shortest and the longest delay, both included.
  bool Accepted() const { return seconds_ >= kShortestSeconds && seconds_ <= kLongestSeconds; }
  // As the settings file holds it: a fraction always with ".", since the
  // file's fields end at a comma.
  std::string Text() const;
  // Seconds times 1000, rounded half to even; error 6 when it overflows.
  int IntervalMs() const;

 private:
  explicit MessageDelay(double seconds) : seconds_(seconds) {}
  double seconds_;
};

// The delay text when no settings file gives one.
inline std::string DefaultDelayText() { return MessageDelay::Default().Text(); }

}  // namespace porthaven
