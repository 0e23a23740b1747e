#pragma once

#include <cstdlib>
#include <memory>
#include <string>

namespace porthaven {

// A lock that one program of the user's session holds at a time: it is let
// go when this object goes, or when the program that holds it ends.
class SessionLock {
 public:
  virtual ~SessionLock() = default;
};

// The running program: how it was started, how it ends, and the locks it
// shares with other programs of the session.
class ProgramServices {
 public:
  virtual ~ProgramServices() = default;

  // The argument text after the program's name, leading blanks removed.
  virtual std::string CommandLine() = 0;
  // The program's name, as the title of its error report.
  virtual std::string ProgramTitle() = 0;
  // Runs the program below normal priority from now on, so that it never
  // competes with the work that goes on behind it.
  virtual void LowerPriority() = 0;
  // Waits this long, doing nothing: the program's one thread sleeps.
  virtual void Pause(int milliseconds) = 0;
  // Ends the program at once; never returns.
  [[noreturn]] void End() {
    EndProgram();
    std::abort();  // an implementation must not return from EndProgram
  }
  // Takes the session-wide lock of this name, waiting up to `waitMilliseconds`
  // for its holder to let it go; nullptr when it is still held then.
  virtual std::unique_ptr<SessionLock> TakeSessionLock(const std::string& name,
                                                       int waitMilliseconds) = 0;

 protected:
  // Ends the program (for a test: the simulated run) without returning.
  virtual void EndProgram() = 0;
};

}  // namespace porthaven
