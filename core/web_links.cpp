/*
 * Builds site addresses by concatenation, each starting with SiteBase and carrying DevName.
 */
#include "web_links.h"

#include "core/identity.h"

namespace porthaven {

std::string UpgradeCheckAddress(std::int16_t databaseVersion) {
  // The sign is kept, so version -1 gives "db=-1".
  return SiteBase + "/football/upgrade.cgi?" + "db=" + std::to_string(databaseVersion) +
         "&ss=" + "1" + "&dn=" + DevName;
}

std::string SiteVisitAddress() { return SiteBase + "/uk/bounce.cgi?loc=uk&" + "dn=" + DevName; }

std::string BounceAddress(const std::string& where) {
  // `where` comes last: "internet" ends the address with "&where=internet".
  return SiteBase + "/football/bounce.cgi?devname=" + DevName + "&v=" + AppVersion +
         "&where=" + where;
}

}  // namespace porthaven
