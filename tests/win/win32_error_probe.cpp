// A program for the form tests: its timer's handler lets an error escape,
// which must show the error report and end the program (exit code 0).

#include "runtime/platform_error.h"
#include "platform/platform_services.h"
#include "platform/win32/win32_program.h"

namespace {

class Throwing : public porthaven::FormEvents {
 public:
  void TimerTick(std::string_view) override {
    porthaven::RaiseError(porthaven::kFileNotFound, "probe");
  }
};

}  // namespace

int main() {
  static Throwing events;
  return porthaven::RunWin32Program([](porthaven::PlatformServices& platform) {
    porthaven::FormSpec design;
    design.name = "probeWindow";
    design.caption = "Error probe";
    design.width = 3000;
    design.height = 2000;
    porthaven::ControlSpec timer;
    timer.kind = porthaven::ControlKind::Timer;
    timer.name = "Timer1";
    timer.interval = 20;
    design.controls.push_back(timer);
    platform.LoadForm(design, events).Show();
  });
}
