// winprobe: a command-line view of the windows in a Wine prefix, for the
// scripts that drive the programs end to end. Output goes to standard
// output one line per item; diagnostics go to standard error.

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "commands.h"
#include "failures.h"

namespace winprobe {
namespace {

// Turns a command line into one call of a command function and that function's outcome into the
// process's exit code. A single table drives both halves: the dispatcher looks the first word up
// in it, and the help is printed from its texts. The matching function gets the remaining words,
// prints its own results, and either returns an exit code or throws one of the three failure
// types, which are caught in one place and reported on standard error. Standard output has to be
// switched to binary mode before any of this prints.
struct Command {
  const char* name;
  int (*run)(Arguments&);
  const char* synopsis;
  const char* summary;
};

// The help lists the entries in this order, and the first entry with a matching name runs, so
// names must stay distinct. An entry called help or --help would never run, since those words are
// answered before the search. A summary breaks its lines with \n and carries no indentation of its
// own; PrintUsage adds it.
constexpr Command kCommands[] = {
    {"list", ListWindows, "list [WINDOW]",
     "Lists top-level windows: HWND PID EXE VISIBLE LEFT,TOP,RIGHT,BOTTOM CLASS TITLE.\n"
     "Exit code 1 when none matches."},
    {"children", ListChildren, "children WINDOW [CONTROL]",
     "Lists the window's controls: HWND ID VISIBLE LEFT,TOP,RIGHT,BOTTOM CLASS TEXT,\n"
     "the rectangle in the window's client coordinates. Exit code 1 when none matches."},
    {"wait", WaitForWindow, "wait WINDOW [--timeout SECONDS] [--children]",
     "Waits for a matching window and lists it; with --children, then its controls\n"
     "as `children` lists them, read in the same moment."},
    {"wait-gone", WaitUntilGone, "wait-gone WINDOW [--timeout SECONDS]",
     "Waits until no window matches."},
    {"wait-exit", WaitForExit, "wait-exit PID [--timeout SECONDS]",
     "Waits for the process to end and prints its exit code (nothing when it had\n"
     "ended already)."},
    {"box-title", ShowBoxTitle, "box-title [WINDOW]", "Prints the title of a message box (class #32770)."},
    {"box-text", ShowBoxText, "box-text [WINDOW] [--raw FILE]",
     "Prints the message box's text, escaped; with --raw, writes it unchanged to\n"
     "FILE (a Windows path, e.g. Z:\\tmp\\text)."},
    {"box-buttons", ListBoxButtons, "box-buttons [WINDOW]", "Lists the message box's buttons as controls."},
    {"press", PressButton, "press WINDOW BUTTON [--every]",
     "Presses a button by caption (\"&Yes\" or \"Yes\") or id, by posting WM_COMMAND\n"
     "to its parent. A hidden or disabled button cannot be pressed (exit code 1).\n"
     "With --every, in each matching window, all at one moment: nothing is posted\n"
     "until every button is found."},
    {"key", SendKeys, "key WINDOW [CONTROL] KEY...",
     "Posts WM_KEYDOWN and WM_KEYUP for each key: a letter or digit, ENTER, ESCAPE,\n"
     "SPACE, TAB, BACKSPACE, DELETE, INSERT, HOME, END, PAGEUP, PAGEDOWN, LEFT,\n"
     "RIGHT, UP, DOWN, SHIFT, CONTROL, ALT, F1..F12 or 0xNN. The receiver's message\n"
     "loop makes WM_CHAR from them as it does for real keys."},
    {"type", TypeText, "type WINDOW [CONTROL] TEXT", "Posts WM_CHAR for each character of TEXT."},
    {"click", Click, "click WINDOW [CONTROL] [X Y | --in-place] [--right]",
     "Moves the pointer to X Y (client coordinates of the control, else of the\n"
     "window; the centre when left out) and posts a move, a button press and a\n"
     "release to the window a real pointer would reach there. With --in-place\n"
     "the pointer stays where it is and only the press and release are posted."},
    {"move", MoveMouse, "move [WINDOW] [CONTROL] X Y",
     "Moves the pointer (SetCursorPos) and posts WM_MOUSEMOVE; with no window\n"
     "named, X Y are screen coordinates."},
    {"send", SendWindowMessage, "send WINDOW MESSAGE [--timeout SECONDS]",
     "Sends a message as another program or the system does, and waits for the\n"
     "answer: null, close (WM_CLOSE), sc-close or sc-screensave (WM_SYSCOMMAND).\n"
     "Prints \"answered\", or \"gone\" when the window went with it."},
    {"take-foreground", TakeForeground, "take-foreground [--timeout SECONDS]",
     "Shows a window of its own in the foreground for SECONDS (1 by default)."},
    {"display-size", ChangeDisplaySize, "display-size WIDTH HEIGHT",
     "Changes the screen's size (ChangeDisplaySettings), as a user's display\n"
     "settings do."},
    {"priority", ShowPriority, "priority WINDOW",
     "Prints the priority class of the window's process: idle, below-normal,\n"
     "normal, above-normal, high or realtime."},
    {"accessible", ListAccessible, "accessible WINDOW [CONTROL] [--focus]",
     "Lists what a screen reader reads of the window's (or control's) client area:\n"
     "ROLE NAME of its object, then of each child, indented. With --focus, of the\n"
     "object that has the keyboard focus in the window's thread."},
};

// The exit codes in the last line repeat the values of ExitCode in failures.h by hand, so the two
// must change together.
constexpr const char* kSelectorHelp =
    "WINDOW  --title TEXT (exact)  --class NAME  --exe FILE  --pid N  --hwnd 0xH\n"
    "        --hidden (hidden windows count too; otherwise only visible ones)\n"
    "CONTROL --id N  --control-class NAME  --control-text TEXT (exact)\n"
    "        --focused (the control that has the keyboard focus)\n"
    "Every criterion given must hold; the topmost match is used.\n"
    "Texts are printed with \\ CR LF TAB escaped as \\\\ \\r \\n \\t.\n"
    "Exit codes: 0 done, 1 no match or timed out, 2 usage, 3 a Windows call failed.\n";

// The caller picks the stream: standard output when help was asked for, standard error when it
// accompanies a mistake.
void PrintUsage(std::FILE* out) {
  std::fputs("usage: winprobe COMMAND [OPTIONS]\n\n", out);
  for (const Command& command : kCommands) {
    std::fprintf(out, "  %s\n", command.synopsis);
    std::string summary = command.summary;
    // Indents each line of the summary. For "ab\ncd" the first pass finds the break at 2, prints
    // "ab" and moves start to 3; the second finds none, prints "cd" and sets start to 5, the size,
    // which ends the loop.
    for (std::size_t start = 0; start < summary.size();) {
      const std::size_t end = summary.find('\n', start);
      // Without a further break, end is npos and the count is huge; substr cuts it to what is left
      // of the text.
      std::fprintf(out, "      %s\n", summary.substr(start, end - start).c_str());
      // npos + 1 would wrap to 0 and print the summary again forever, so the last line is handled
      // apart.
      start = end == std::string::npos ? summary.size() : end + 1;
    }
  }
  std::fprintf(out, "\n%s", kSelectorHelp);
}

int Run(int argc, char** argv) {
  // Past this check argv[1] exists, and argv + 2 is at most the end of the words.
  if (argc < 2) {
    PrintUsage(stderr);
    return kExitUsage;
  }
  const std::string name = argv[1];
  if (name == "help" || name == "--help") {
    PrintUsage(stdout);
    return kExitOk;
  }
  for (const Command& command : kCommands) {
    if (name != command.name) continue;
    try {
      // The command sees only the words after its name: "key --class Edit ENTER" passes three, a
      // bare "list" none. Building them inside the try lets a failure there be reported like the
      // command's own.
      Arguments arguments(std::vector<std::string>(argv + 2, argv + argc));
      return command.run(arguments);
    } catch (const UsageError& failure) {
      // Only a usage error repeats the synopsis; the other failures come from a command line that
      // was understood.
      std::fprintf(stderr, "winprobe %s: %s\nusage: winprobe %s\n", command.name, failure.message.c_str(),
                   command.synopsis);
      return kExitUsage;
    } catch (const NoMatch& failure) {
      // Standard output need not be empty here: wait-gone prints the window that is still there
      // before it throws.
      std::fprintf(stderr, "winprobe %s: %s\n", command.name, failure.message.c_str());
      return kExitNoMatch;
    } catch (const SystemError& failure) {
      std::fprintf(stderr, "winprobe %s: %s\n", command.name, failure.message.c_str());
      return kExitSystemError;
    }
  }
  // Reached only when no name matched, as a matching entry returns on each path above.
  std::fprintf(stderr, "winprobe: unknown command \"%s\"\n\n", name.c_str());
  PrintUsage(stderr);
  return kExitUsage;
}

}  // namespace
}  // namespace winprobe

// In text mode the C runtime would write each LF as CR LF, so the mode is set before Run can
// print. Standard error keeps its default mode.
int main(int argc, char** argv) {
  // Lines end in LF alone, so that scripts compare them byte for byte.
  _setmode(_fileno(stdout), _O_BINARY);
  return winprobe::Run(argc, argv);
}
