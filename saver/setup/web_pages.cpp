#include "web_pages.h"

#include "core/web_links.h"
#include "platform/platform_services.h"

namespace porthaven {

void OpenWebPage(PlatformServices& platform, WindowHandle owner, const std::string& address) {
  platform.ShellExecuteA(owner, "Open", address, "", platform.ProgramDirectory(), kShowNormal);
}

void OpenBounceLink(PlatformServices& platform, WindowHandle owner, const std::string& where) {
  OpenWebPage(platform, owner, BounceAddress(where));
}

}  // namespace porthaven
