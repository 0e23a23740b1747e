#pragma once

#include <string_view>

namespace porthaven {

class MessagePool;
struct TeamDatabase;

// The promotional lines stand in the ad pool's storage just after its
// loaded items (slots Count + 1 to Count + kPromoMessageCount); the pool's
// count stays as the loader left it.
inline constexpr int kPromoMessageCount = 3;

// Stores the three promotional lines; runs once, after the team database is
// loaded and before the first message is shown.
void AddPromoMessages(TeamDatabase& database);

// Promotional line 0 to kPromoMessageCount - 1 of the ad pool, as
// AddPromoMessages stored it.
std::string_view PromoMessage(const MessagePool& ads, int index);

}  // namespace porthaven
