#pragma once

#include <cstdint>
#include <string>

namespace porthaven {

// The addresses on the maker's site that the settings window opens. Each is
// plain concatenation: nothing is encoded or trimmed, and the parameter
// names are the site's own ("dn" here, "devname" in the bounce form).

// The upgrade check, carrying the installed team database's version (-1
// when it cannot be read).
std::string UpgradeCheckAddress(std::int16_t databaseVersion);

// The site's football area.
std::string SiteVisitAddress();

// An offer page; `where` ("cheapcalls", "internet") is appended unchanged.
std::string BounceAddress(const std::string& where);

}  // namespace porthaven
