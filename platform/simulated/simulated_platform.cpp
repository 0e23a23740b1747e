/*
 * Plays the operating system for one run of a program, with a virtual clock, a drive in a
 * temporary folder, windows, message boxes and session locks. A test calls input methods such as
 * Click or AdvanceBy, which find a loaded window and hand its event to Deliver. Deliver has errors
 * from handlers reported and catches the end of the program. Timers, lock waits and the calendar
 * share one count of virtual milliseconds, elapsedMs_. What the program asks of the system is
 * answered from scripted queues or settings, and much of it is recorded for the test to read.
 */
#include "simulated_platform.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "runtime/platform_error.h"
#include "platform/simulated/sim_form.h"

namespace porthaven {

namespace fs = std::filesystem;

namespace {
constexpr long kMsPerDay = 86'400'000L;

fs::path MakeTemporaryRoot() {
  // mkdtemp replaces the X's in place and creates the folder under that unique name, so it must be
  // given the string's own writable buffer.
  std::string pattern = (fs::temp_directory_path() / "porthaven-sim-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create the simulated drive");
  return pattern;
}
}  // namespace

SimulatedPlatform::SimulatedPlatform() : root_(MakeTemporaryRoot()) {
  fs::create_directories(HostPath(kProgramDirectory));
  fs::create_directories(HostPath(kWindowsDirectory));
  // A fixed starting moment, noon on a set day, makes runs repeatable whatever the host's clock
  // says.
  SetClock(Date{2026, 1, 1}, TimeOfDay{12 * 3600});
}

SimulatedPlatform::~SimulatedPlatform() {
  std::error_code ignored;
  // The overload with an error code does not throw when a deletion fails; an exception leaving a
  // destructor would end the test process.
  fs::remove_all(root_, ignored);
}

// Restarts the elapsed count at zero. Timer due times and timed lock holds are compared with that
// count and are not shifted here, so set the clock before making any.
void SimulatedPlatform::SetClock(const Date& today, const TimeOfDay& now) {
  startDaySerial_ = DaySerial(today);
  startSecond_ = now.secondsSinceMidnight;
  elapsedMs_ = 0;
}

void SimulatedPlatform::ScriptRandom(std::vector<float> draws) {
  scriptedDraws_.insert(scriptedDraws_.end(), draws.begin(), draws.end());
}

void SimulatedPlatform::AnswerMessageBoxes(std::initializer_list<int> answers) {
  answers_.insert(answers_.end(), answers.begin(), answers.end());
}

void SimulatedPlatform::Deliver(const std::function<void()>& event) {
  if (ended_) return;
  // The tries are nested so that a ProgramEnded thrown while an unhandled error is being reported
  // still reaches the outer catch. An end of the program must also pass the catch-all untouched,
  // or it would be reported as an error.
  try {
    try {
      event();
    } catch (const ProgramEnded&) {
      throw;
    } catch (...) {
      ReportUnhandled(std::current_exception());
    }
  } catch (const ProgramEnded&) {
    // EndProgram sets ended_ before it throws, so any event that unloading sends back through
    // Deliver is dropped at the check above.
    for (auto& form : forms_)
      if (form->Loaded()) form->Unload();
  }
}

void SimulatedPlatform::Run(const std::function<void()>& start) { Deliver(start); }

bool SimulatedPlatform::Running() const {
  if (ended_) return false;
  for (const auto& form : forms_)
    if (form->Loaded()) return true;
  return false;
}

void SimulatedPlatform::AdvanceBy(int milliseconds) {
  const long target = elapsedMs_ + milliseconds;
  while (!ended_) {
    SimForm* dueForm = nullptr;
    SimTimer* due = nullptr;
    // The search starts afresh after each tick, because a handler may load or unload windows or
    // change timers. With timers due at 300 and 120 and a target of 250, the one at 120 fires and
    // the other is left for a later call.
    for (auto& form : forms_) {
      if (!form->Loaded()) continue;
      for (auto& timer : form->Timers()) {
        // The strict comparison lets the first timer found win when two are due at the same
        // moment: by order of the windows, then of the timers in a window.
        if (timer->Enabled() && timer->DueMs() <= target && (!due || timer->DueMs() < due->DueMs())) {
          due = timer.get();
          dueForm = form.get();
        }
      }
    }
    if (!due) break;
    // A timer that came due while the program waited fires now.
    elapsedMs_ = std::max(elapsedMs_, due->DueMs());
    // Rescheduled before the handler runs, so whatever the handler does to its own timer comes
    // last and stands.
    due->Reschedule(elapsedMs_);
    // A copy, so that the dispatch does not read the name through the timer while the handler
    // runs.
    const std::string name = due->Name();
    Deliver([&] { DispatchTick(*dueForm, dueForm->Events(), name); });
  }
  if (!ended_) elapsedMs_ = target;
}

SimForm* SimulatedPlatform::FindForm(const std::string& name) {
  for (auto& form : forms_)
    if (form->Loaded() && form->Design().name == name) return form.get();
  return nullptr;
}

namespace {
// Throws outside Deliver, so a wrong window name in a test fails that test instead of being
// reported as an error of the program.
SimForm& Require(SimForm* form, const std::string& name) {
  if (!form) throw std::logic_error("no loaded window " + name);
  return *form;
}
}  // namespace

void SimulatedPlatform::Click(const std::string& form, const std::string& control) {
  SimForm& target = Require(FindForm(form), form);
  Deliver([&] { DispatchClick(target, target.Events(), control); });
}

void SimulatedPlatform::ClickAt(const std::string& form, Twips x, Twips y) {
  SimForm& target = Require(FindForm(form), form);
  const std::string control = target.ControlAt(x, y);
  Deliver([&] { DispatchClick(target, target.Events(), control); });
}

void SimulatedPlatform::KeyDown(const std::string& form, int keyCode) {
  SimForm& target = Require(FindForm(form), form);
  const auto presses = [&](const ControlSpec& control) {
    if (keyCode == kEscapeKey) return control.cancelButton && target.Item(control.name).Visible();
    return keyCode == kEnterKey && control.kind == ControlKind::Button &&
           control.name == target.Focused();
  };
  const std::vector<ControlSpec>& controls = target.Design().controls;
  // The button is chosen before the window's key handler runs, from the focus and visibility at
  // the moment of the key.
  const auto found = std::find_if(controls.begin(), controls.end(), presses);
  const std::string pressed = found == controls.end() ? std::string() : found->name;
  if (target.SeesKeys()) Deliver([&] { target.Events().KeyDown(keyCode); });
  // The key handler may have unloaded the window, and then there is no button left to press.
  if (!pressed.empty() && target.Loaded()) {
    Deliver([&] { DispatchClick(target, target.Events(), pressed); });
  }
}

void SimulatedPlatform::KeyPress(const std::string& form, char character) {
  SimForm& target = Require(FindForm(form), form);
  if (target.SeesKeys()) Deliver([&] { target.Events().KeyPress(character); });
}

void SimulatedPlatform::MouseMove(const std::string& form, Twips x, Twips y,
                                  const std::string& control) {
  SimForm& target = Require(FindForm(form), form);
  Deliver([&] { target.Events().MouseMove(control, x, y); });
}

void SimulatedPlatform::PressCloseBox(const std::string& form) {
  SimForm& target = Require(FindForm(form), form);
  Deliver([&] { target.Events().CloseCommand(target); });
}

void SimulatedPlatform::SendClose(const std::string& form) {
  SimForm& target = Require(FindForm(form), form);
  Deliver([&] { target.Events().CloseRequested(target); });
}

void SimulatedPlatform::DeliverToLoadedForms(const std::function<void(SimForm&)>& event) {
  // The list is taken first because handlers can change forms_ during the walk. Each window is
  // checked again before its turn, since an earlier handler may have unloaded it.
  std::vector<SimForm*> loaded;
  for (auto& form : forms_)
    if (form->Loaded()) loaded.push_back(form.get());
  for (SimForm* form : loaded)
    if (form->Loaded()) Deliver([&] { event(*form); });
}

void SimulatedPlatform::ActivateOtherProgram() {
  DeliverToLoadedForms([](SimForm& form) { form.Events().ForegroundLost(); });
}

void SimulatedPlatform::ChangeScreens(std::vector<ScreenArea> screens) {
  screens_ = std::move(screens);
  DeliverToLoadedForms([](SimForm& form) { form.Events().ScreensChanged(); });
}

void SimulatedPlatform::EndProgram() {
  ended_ = true;
  throw ProgramEnded{};
}

int SimulatedPlatform::ShowMessage(const std::string& text, const std::string& title, int style) {
  // The low four bits of a style tell the buttons: 65572 is 65536 + 32 + 4, which leaves 4 and so
  // Yes, while 48 leaves 0 and so OK. A scripted answer replaces this unchecked against the style.
  int answer = (style & 0xF) == 4 ? kAnswerYes : kAnswerOk;
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
  }
  messageBoxes_.push_back({text, title, style, answer});
  return answer;
}

WindowHandle SimulatedPlatform::FindTopLevelWindow(const std::string& caption) {
  for (std::size_t i = 0; i < otherWindows_.size(); ++i)
    if (otherWindows_[i] == caption) return 0x1000 + i;
  for (auto& form : forms_)
    if (form->Loaded() && form->Caption() == caption) return form->Handle();
  return 0;
}

namespace {

// Lets its name go when the program lets the lock go.
class SimSessionLock : public SessionLock {
 public:
  // Keeps a reference to the platform's set of held names, so a lock must be let go before the
  // platform is destroyed.
  SimSessionLock(std::set<std::string>& held, std::string name)
      : held_(held), name_(std::move(name)) {}
  ~SimSessionLock() override { held_.erase(name_); }

 private:
  std::set<std::string>& held_;
  std::string name_;
};

}  // namespace

void SimulatedPlatform::HoldSessionLockElsewhereFor(const std::string& name, int milliseconds,
                                                    std::function<void()> lettingGo) {
  locksHeld_.insert(name);
  timedHolds_[name] = {elapsedMs_ + milliseconds, std::move(lettingGo)};
}

// Nothing of the program runs while it waits: its clock moves on, and only a
// lock that another program lets go within the wait is taken.
std::unique_ptr<SessionLock> SimulatedPlatform::TakeSessionLock(const std::string& name,
                                                                int waitMilliseconds) {
  const auto timed = timedHolds_.find(name);
  // Take a lock that comes free at 500. Asked for at 0 with a wait of 200, it stays held and the
  // clock moves to 200; asked for again with a wait of 400, 500 is within 600, so the clock moves
  // to 500 and the lock is taken.
  if (timed != timedHolds_.end() && timed->second.freeAtMs <= elapsedMs_ + waitMilliseconds) {
    elapsedMs_ = std::max(elapsedMs_, timed->second.freeAtMs);
    // Moved out first, because erasing the entry destroys the function stored in it.
    const std::function<void()> lettingGo = std::move(timed->second.lettingGo);
    timedHolds_.erase(timed);
    locksHeld_.erase(name);
    lettingGo();
  }
  // The insertion fails when the name is already in the set, also when this same run holds it; the
  // whole wait then passes in vain.
  if (!locksHeld_.insert(name).second) {
    elapsedMs_ += waitMilliseconds;
    return nullptr;
  }
  return std::make_unique<SimSessionLock>(locksHeld_, name);
}

void SimulatedPlatform::OpenInShell(WindowHandle owner, const std::string& operation,
                                    const std::string& file, const std::string& parameters,
                                    const std::string& directory, int showCommand) {
  shellCalls_.push_back({owner, operation, file, parameters, directory, showCommand});
}

unsigned SimulatedPlatform::ReadWindowsDirectory(char* buffer, unsigned size) {
  const auto length = static_cast<unsigned>(windowsDirectoryText_.size());
  if (length == 0) return 0;
  // Too small a buffer is left untouched and the answer is the size needed with the closing zero:
  // C:\WINDOWS has 10 characters, so a size of 10 gives 11. On success the answer leaves the zero
  // out, here 10.
  if (length + 1 > size) return length + 1;
  std::memcpy(buffer, windowsDirectoryText_.c_str(), length + 1);
  return length;
}

long SimulatedPlatform::StartProgram(const std::string& path, int windowStyle) {
  bool exists = false;
  try {
    // A path that cannot be looked up counts as a program that does not exist, so the caller gets
    // the one error for both.
    exists = FileExists(path);
  } catch (const PlatformError&) {
  }
  if (!exists) RaiseError(kFileNotFound, "Shell");
  started_.push_back({path, windowStyle});
  return nextTask_++;
}

Date SimulatedPlatform::Today() {
  // Whole days passed since the starting midnight: from 12:00, 43,200,000 ms on, the sum is
  // 86,400,000, which gives the next day, and TimeNow gives 0 seconds.
  return DateFromSerial(startDaySerial_ + (startSecond_ * 1000L + elapsedMs_) / kMsPerDay);
}

TimeOfDay SimulatedPlatform::TimeNow() {
  return TimeOfDay{static_cast<int>((startSecond_ * 1000L + elapsedMs_) % kMsPerDay / 1000)};
}

double SimulatedPlatform::SecondsSinceMidnight() {
  return static_cast<double>((startSecond_ * 1000L + elapsedMs_) % kMsPerDay) / 1000.0;
}

Date SimulatedPlatform::ParseDate(const std::string& text) {
  // The year passed along is the virtual clock's, so parsing does not depend on the day the test
  // is run.
  return ParseRegionalDate(text, regional_, Today().year);
}

TimeOfDay SimulatedPlatform::ParseTime(const std::string& text) {
  return ParseRegionalTime(text, regional_, Today().year);
}

float SimulatedPlatform::Rnd() {
  if (scriptedDraws_.empty()) return random_.Draw();
  const float draw = scriptedDraws_.front();
  scriptedDraws_.pop_front();
  return draw;
}

// Falls back to the first screen when none is marked primary, and to a default ScreenArea when the
// list is empty.
ScreenArea SimulatedPlatform::PrimaryScreen() const {
  for (const ScreenArea& screen : screens_)
    if (screen.primary) return screen;
  return screens_.empty() ? ScreenArea{} : screens_.front();
}

}  // namespace porthaven
