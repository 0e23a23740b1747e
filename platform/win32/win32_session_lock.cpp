// Locks between programs of the user's session: named mutexes.

#include "win32_platform.h"

namespace porthaven {

namespace {

// Holds the mutex, owned, until it goes; the system lets it go as well when
// the program ends while holding it.
class Win32SessionLock : public SessionLock {
 public:
  explicit Win32SessionLock(HANDLE mutex) : mutex_(mutex) {}
  ~Win32SessionLock() override {
    ReleaseMutex(mutex_);
    CloseHandle(mutex_);
  }
  Win32SessionLock(const Win32SessionLock&) = delete;
  Win32SessionLock& operator=(const Win32SessionLock&) = delete;

 private:
  HANDLE mutex_;
};

}  // namespace

std::unique_ptr<SessionLock> Win32Platform::TakeSessionLock(const std::string& name,
                                                            int waitMilliseconds) {
  // "Local\" keeps the name to this logon session: another user's saver on
  // a fast-switched desktop is no rival.
  const std::string sessionName = "Local\\" + name;
  HANDLE mutex = CreateMutexA(nullptr, FALSE, sessionName.c_str());
  if (!mutex) return nullptr;
  // An abandoned mutex was held by a program that ended without letting it
  // go: it is ours now all the same.
  const DWORD waited = WaitForSingleObject(mutex, static_cast<DWORD>(waitMilliseconds));
  if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
    CloseHandle(mutex);
    return nullptr;
  }
  return std::make_unique<Win32SessionLock>(mutex);
}

}  // namespace porthaven
