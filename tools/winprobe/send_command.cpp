#include <cstdio>

#include "commands.h"
#include "failures.h"
#include "selectors.h"

namespace winprobe {

namespace {

// How long a window may take to answer when the script gives no --timeout.
constexpr unsigned long long kDefaultAnswerMilliseconds = 5000;

struct NamedMessage {
  const char* name;
  UINT message;
  WPARAM wParam;
};

// The window messages another program or the system sends a window.
constexpr NamedMessage kMessages[] = {
    {"null", WM_NULL, 0},
    {"close", WM_CLOSE, 0},
    {"sc-close", WM_SYSCOMMAND, SC_CLOSE},
    {"sc-screensave", WM_SYSCOMMAND, SC_SCREENSAVE},
};

const NamedMessage& MessageNamed(const std::string& name) {
  for (const NamedMessage& named : kMessages)
    if (name == named.name) return named;
  throw UsageError{"unknown message \"" + name + "\""};
}

}  // namespace

int SendWindowMessage(Arguments& arguments) {
  const auto timeout = TakeTimeoutMilliseconds(arguments, kDefaultAnswerMilliseconds);
  const WindowInfo window = RequireWindow(TakeWindowSelector(arguments));
  const auto words = arguments.TakePositionals();
  if (words.size() != 1) throw UsageError{"name one message"};
  const NamedMessage& named = MessageNamed(words.front());
  DWORD_PTR result = 0;
  const DWORD wait = timeout >= 0xFFFFFFFFull ? 0xFFFFFFFEu : static_cast<DWORD>(timeout);
  if (SendMessageTimeoutA(window.handle, named.message, named.wParam, 0, SMTO_NORMAL, wait, &result)) {
    std::printf("answered\n");
    return kExitOk;
  }
  // A window that the message closed, with its program, answers nothing.
  if (!IsWindow(window.handle)) {
    std::printf("gone\n");
    return kExitOk;
  }
  if (GetLastError() == ERROR_TIMEOUT) throw NoMatch{"the window did not answer \"" + words.front() + "\" in time"};
  ThrowLastError("SendMessageTimeoutA");
}

}  // namespace winprobe
