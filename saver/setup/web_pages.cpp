/*
 * Sends page openings through a single OpenInShell call with the "Open" verb; OpenBounceLink first
 * turns its short name into an address, then calls OpenWebPage.
 */
#include "web_pages.h"

#include "core/web_links.h"
#include "platform/shell.h"

namespace porthaven {

void OpenWebPage(Shell& shell, const std::string& programDirectory, WindowHandle owner,
                 const std::string& address) {
  shell.OpenInShell(owner, "Open", address, "", programDirectory, kShowNormal);
}

void OpenBounceLink(Shell& shell, const std::string& programDirectory, WindowHandle owner,
                    const std::string& where) {
  OpenWebPage(shell, programDirectory, owner, BounceAddress(where));
}

}  // namespace porthaven
