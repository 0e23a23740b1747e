#include "message_lines.h"

#include "core/database_format.h"
#include "core/team_database.h"
#include "saver/screen_saver/promo_messages.h"

namespace porthaven {

namespace {

// A pool's end line, when the loader stored one as the last item, is not
// one of its messages.
int MessagesBeforeEnd(const MessagePool& pool, std::string_view endLine) {
  const int count = pool.Count();
  return count > 0 && pool.Item(count) == endLine ? count - 1 : count;
}

}  // namespace

MessageLines::MessageLines(const MessagePool& pool, std::string_view endLine, int promoted)
    : pool_(pool), loaded_(MessagesBeforeEnd(pool, endLine)), promoted_(promoted) {}

MessageLines MessageLines::Trivia(const TeamDatabase& database) {
  return {database.triviaPool, kEndTrivia, 0};
}

MessageLines MessageLines::Ads(const TeamDatabase& database) {
  return {database.adPool, kEndAds, kPromoMessageCount};
}

std::string_view MessageLines::operator[](int index) const {
  return index < loaded_ ? pool_.Item(index + 1) : PromoMessage(pool_, index - loaded_);
}

}  // namespace porthaven
