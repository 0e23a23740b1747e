/*
 * Pins the full text of the addresses the saver builds on SiteBase: the upgrade check with its
 * database version, the site visit, and the bounce with its where-word. The comparisons are exact,
 * so a change in the order or spelling of a query parameter fails them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/identity.h"
#include "core/web_links.h"

namespace porthaven {
namespace {

TEST(UpgradeCheckAddress, CarriesTheDatabaseVersionInDecimal) {
  // The last two rows are the limits of a 16-bit signed integer. The -1 row shows that the sign is
  // kept: read as unsigned, it would come out as 65535.
  const std::pair<std::int16_t, const char*> cases[] = {
      {7, "/football/upgrade.cgi?db=7&ss=1&dn=porthaven"},
      {-1, "/football/upgrade.cgi?db=-1&ss=1&dn=porthaven"},
      {0, "/football/upgrade.cgi?db=0&ss=1&dn=porthaven"},
      {32767, "/football/upgrade.cgi?db=32767&ss=1&dn=porthaven"},
      {-32768, "/football/upgrade.cgi?db=-32768&ss=1&dn=porthaven"},
  };
  for (auto [version, path] : cases) {
    SCOPED_TRACE(version);
    EXPECT_EQ(UpgradeCheckAddress(version), SiteBase + path);
  }
}

// The same value, porthaven, travels as "dn" in the site visit but as "devname" in the bounce.
TEST(WebLinks, SiteVisitAndBounceAddressesNameTheSaverTheSiteWay) {
  EXPECT_EQ(SiteVisitAddress(), SiteBase + "/uk/bounce.cgi?loc=uk&dn=porthaven");
  EXPECT_EQ(BounceAddress("cheapcalls"),
            SiteBase + "/football/bounce.cgi?devname=porthaven&v=1&where=cheapcalls");
  EXPECT_EQ(BounceAddress("internet"),
            SiteBase + "/football/bounce.cgi?devname=porthaven&v=1&where=internet");
  // The where-word goes in unchanged, not encoded.
  EXPECT_EQ(BounceAddress("a b&c"),
            SiteBase + "/football/bounce.cgi?devname=porthaven&v=1&where=a b&c");
}

}  // namespace
}  // namespace porthaven
