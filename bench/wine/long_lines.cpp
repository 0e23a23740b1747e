// What long lines cost the saver under Wine, each beside a short one:
//   - the settings dialog opened as settings mode opens it (the settings
//     file read, the window loaded, shown and painted) over a settings file
//     of a short delay and over one of a single 10 MB line;
//   - a trivia message shown in a full-screen window's message label (the
//     saver's own label and rotation: chosen, styled, fitted, placed and
//     painted) for a short trivia line and for one of 200 MB: the first
//     message change of a window, and then the next ones.
// Prints "NAME MEDIAN_MS" for each, the median of the runs (its argument, 5
// by default). It runs from a folder of its own: it writes the settings file
// beside itself.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/identity.h"
#include "saver/screen_saver/message_rotation.h"
#include "saver/saver_state.h"
#include "core/settings_files.h"
#include "platform/platform_services.h"
#include "platform/win32/win32_program.h"
#include "platform/win32/win32_windows.h"
#include "saver/setup/setup_window.h"
#include "saver/screen_saver/screen_saver_design.h"

namespace porthaven {
namespace {

double NowMs() {
  LARGE_INTEGER count{}, frequency{};
  QueryPerformanceCounter(&count);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(count.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Paints the window and every control in it now.
void PaintNow(WindowHandle window) {
  RedrawWindow(reinterpret_cast<HWND>(window), nullptr, nullptr,
               RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

double OpenSettingsDialog(PlatformServices& platform, const std::string& firstLine) {
  TextOutput file = platform.OpenForOutput(ProgramFilePath(platform, kSettingsFileName));
  file.WriteLine(firstLine);
  file.Close();
  SaverState state;
  SetupWindow window(platform, state);
  const double start = NowMs();
  LoadSettings(platform, state.DelayText);
  window.Show();
  const WindowHandle dialog = platform.FindTopLevelWindow(ProductName + " Setup");
  PaintNow(dialog);
  const double took = NowMs() - start;
  // The close box is Cancel: the window unloads and the loop ends.
  PostMessageA(reinterpret_cast<HWND>(dialog), WM_CLOSE, 0, 0);
  platform.RunEventLoop();
  return took;
}

// The saver window's design with its message label alone.
FormSpec MessageOnlyDesign() {
  FormSpec design = ScreenSaverDesign();
  std::vector<ControlSpec> label;
  for (const ControlSpec& control : design.controls)
    if (control.name == "jokeLabel") label.push_back(control);
  design.controls = label;
  return design;
}

template <class Measure>
void Report(const std::string& name, int runs, Measure measure) {
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) times.push_back(measure());
  std::printf("%s %.2f\n", name.c_str(), Median(times));
  std::fflush(stdout);
}

// Message changes in one window, as in the running saver: the first, in
// which the label makes room for the text, then the median of the next ones.
void ShowTriviaLines(PlatformServices& platform, const std::string& name, const std::string& line,
                     int runs) {
  SaverState state;
  state.TeamDatabase.triviaPool.Add(line);
  state.TeamDatabase.triviaPool.Add("End Trivia");
  FormEvents events;
  Form& window = platform.LoadForm(MessageOnlyDesign(), events);
  window.Show();
  PaintNow(window.Handle());
  Control& label = window.Item("jokeLabel");
  const MessageStage stage{label, window.Width(), platform.ScreenHeight()};
  // A change that drew an advertisement (an empty slot here: there are no
  // promotional lines) is passed over.
  const auto showOne = [&] {
    for (;;) {
      const double start = NowMs();
      ShowNextMessage(platform, state, stage);
      PaintNow(window.Handle());
      const double took = NowMs() - start;
      if (label.Text().size() == line.size()) return took;
    }
  };
  Report(name + "-first", 1, showOne);
  Report(name, runs, showOne);
  window.Unload();
}

}  // namespace
}  // namespace porthaven

int main(int argc, char** argv) {
  using namespace porthaven;
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  return RunWin32Program([&](PlatformServices& platform) {
    const std::string tenMegabytes(10 * 1024 * 1024, '7');
    Report("settings-dialog-short", runs, [&] { return OpenSettingsDialog(platform, "7"); });
    Report("settings-dialog-10MB-line", runs, [&] { return OpenSettingsDialog(platform, tenMegabytes); });
    const std::string shortLine = "The Gulls have played at the Quayside since 1897.";
    std::string longLine;
    longLine.reserve(200u * 1024 * 1024);
    while (longLine.size() + shortLine.size() + 1 <= 200u * 1024 * 1024) longLine += shortLine + " ";
    ShowTriviaLines(platform, "trivia-message-short", shortLine, runs);
    ShowTriviaLines(platform, "trivia-message-200MB-line", longLine, runs);
  });
}
