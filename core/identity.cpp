/*
 * Defines the shared identity texts from build macros as strings set up at program start, so the
 * initialisers of globals in other source files must not count on them being filled yet.
 */
#include "identity.h"

namespace porthaven {

// The build passes these in from its identity settings.
const std::string ProductName = PORTHAVEN_PRODUCT_NAME;
const std::string DevName = PORTHAVEN_DEV_NAME;
const std::string AppVersion = PORTHAVEN_APP_VERSION;
const std::string CompanyName = PORTHAVEN_COMPANY_NAME;

const std::string SiteBase = PORTHAVEN_SITE_BASE;
// SiteBase must stay defined above, since strings in one source file are initialised from top to
// bottom.
const std::string SiteHome = SiteBase + "/football/";
const std::string SiteDisplay = PORTHAVEN_SITE_DISPLAY;
const std::string SiteHostDisplay = PORTHAVEN_SITE_HOST_DISPLAY;
const std::string SupportEmail = PORTHAVEN_SUPPORT_EMAIL;
const std::string AuthorName = PORTHAVEN_AUTHOR_NAME;
const std::string CreditPrefix = PORTHAVEN_CREDIT_PREFIX;

}  // namespace porthaven
