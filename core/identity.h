#pragma once

#include <string>

namespace porthaven {

// Who the saver is. Fixed texts:
extern const std::string ProductName;  // "Porthaven Screensaver"
extern const std::string DevName;      // "porthaven": the database's name stem
extern const std::string AppVersion;   // "1"
extern const std::string CompanyName;  // "Ashmoore Entertainment UK"

// The maker's settings, chosen when the saver is built:
extern const std::string SiteBase;         // scheme and host, no closing "/"
extern const std::string SiteHome;         // SiteBase + "/football/"
extern const std::string SiteDisplay;      // short display form of the home address
extern const std::string SiteHostDisplay;  // the host as link captions show it
extern const std::string SupportEmail;
extern const std::string AuthorName;
extern const std::string CreditPrefix;     // opening text of the splash credit line

}  // namespace porthaven
