/*
 * Puts three site and product lines in the storage behind the ad pool's loaded items.
 */
#include "promo_messages.h"

#include "core/identity.h"
#include "core/team_database.h"

namespace porthaven {

void AddPromoMessages(TeamDatabase& database) {
  MessagePool& ads = database.adPool;
  const int count = ads.Count();
  // The end moves before the slots are filled: with 40 items it becomes 43.
  ads.SetStorageEnd(count + kPromoMessageCount);
  ads.SetItem(count + 1, SiteDisplay);
  ads.SetItem(count + 2, "Check out " + ProductName + " site at\r\n" + SiteHome + " now!");
  ads.SetItem(count + 3, "Get free upgrades for " + ProductName + " at \r\n" + SiteHome +
                             "\r\n(Also check out the screensaver setup screen)");
}

}  // namespace porthaven
