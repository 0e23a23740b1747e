/*
 * Converts delay texts to seconds and seconds to a timer interval. Typed and Saved turn a failed
 * conversion into an empty result, while IntervalMs lets its error through to the caller. None of
 * them checks the accepted range, so callers must ask Accepted themselves.
 */
#include "message_delay.h"

#include "runtime/conversions.h"
#include "runtime/platform_error.h"

namespace porthaven {

std::optional<MessageDelay> MessageDelay::Typed(const std::string& text) {
  try {
    return MessageDelay(LeadingNumber(text));
  } catch (const PlatformError&) {
    return std::nullopt;
  }
}

std::optional<MessageDelay> MessageDelay::Saved(const std::string& text, char decimalSeparator) {
  // The point is tried only after the regional separator has failed.
  for (const char separator : {decimalSeparator, '.'}) {
    try {
      return MessageDelay(ToNumberStrict(text, separator));
    } catch (const PlatformError&) {
    }
  }
  return std::nullopt;
}

int MessageDelay::IntervalMsOf(const std::string& text, char decimalSeparator) {
  const std::optional<MessageDelay> delay = Saved(text, decimalSeparator);
  if (!delay) return kDefaultIntervalMs;
  // A text can be a valid number and still overflow once multiplied by 1000.
  try {
    return delay->IntervalMs();
  } catch (const PlatformError&) {
    return kDefaultIntervalMs;
  }
}

std::string MessageDelay::Text() const { return NumberText(seconds_); }

int MessageDelay::IntervalMs() const { return ToInt32Rounded(seconds_ * 1000.0); }

}  // namespace porthaven
