#include "promo_messages.h"

#include "core/identity.h"
#include "core/team_database.h"

namespace porthaven {

namespace {

// Where promotional line 0 to kPromoMessageCount - 1 stands: the loaded
// items are counted, the promotional lines are not.
int PromoSlot(const MessagePool& ads, int index) { return ads.Count() + 1 + index; }

}  // namespace

void AddPromoMessages(TeamDatabase& database) {
  MessagePool& ads = database.adPool;
  ads.SetStorageEnd(PromoSlot(ads, kPromoMessageCount - 1));
  ads.SetItem(PromoSlot(ads, 0), SiteDisplay);
  ads.SetItem(PromoSlot(ads, 1), "Check out " + ProductName + " site at\r\n" + SiteHome + " now!");
  ads.SetItem(PromoSlot(ads, 2), "Get free upgrades for " + ProductName + " at \r\n" + SiteHome +
                                     "\r\n(Also check out the screensaver setup screen)");
}

std::string_view PromoMessage(const MessagePool& ads, int index) {
  return ads.Item(PromoSlot(ads, index));
}

}  // namespace porthaven
