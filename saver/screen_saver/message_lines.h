#pragma once

#include <string_view>

namespace porthaven {

class MessagePool;
struct TeamDatabase;

// The trivia or the advertising lines that a draw chooses among, as one
// list read by a plain index from 0 to Count() - 1. The loader keeps each
// section's end line as the last item of its pool; it is no message and is
// left out. The promotional lines are advertising lines like the loaded
// ones, after them. A view: it reads the pool, which outlives it unchanged.
class MessageLines {
 public:
  static MessageLines Trivia(const TeamDatabase& database);
  static MessageLines Ads(const TeamDatabase& database);

  int Count() const { return loaded_ + promoted_; }
  std::string_view operator[](int index) const;

 private:
  MessageLines(const MessagePool& pool, std::string_view endLine, int promoted);

  const MessagePool& pool_;
  int loaded_;    // the pool's items before its end line
  int promoted_;  // the promotional lines after them
};

}  // namespace porthaven
