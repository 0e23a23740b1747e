#include "identity.h"

namespace porthaven {

const std::string ProductName = "Porthaven Screensaver";
const std::string DevName = "porthaven";
const std::string AppVersion = "1";
const std::string CompanyName = "Ashmoore Entertainment UK";

// The build passes these in from its settings.
const std::string SiteBase = PORTHAVEN_SITE_BASE;
const std::string SiteHome = SiteBase + "/football/";
const std::string SiteDisplay = PORTHAVEN_SITE_DISPLAY;
const std::string SiteHostDisplay = PORTHAVEN_SITE_HOST_DISPLAY;
const std::string SupportEmail = PORTHAVEN_SUPPORT_EMAIL;
const std::string AuthorName = PORTHAVEN_AUTHOR_NAME;
const std::string CreditPrefix = PORTHAVEN_CREDIT_PREFIX;

}  // namespace porthaven
