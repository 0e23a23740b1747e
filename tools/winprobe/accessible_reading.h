#pragma once

#include <windows.h>
#include <oleacc.h>

#include <string>
#include <vector>

namespace winprobe {

// An accessible object as a client (a screen reader) reads it, through the
// system's accessibility library; the reference is let go with it. Empty
// when there was no object to read.
class AccessibleObject {
 public:
  explicit AccessibleObject(IAccessible* object = nullptr) : object_(object) {}
  ~AccessibleObject();
  AccessibleObject(AccessibleObject&& other) noexcept;
  AccessibleObject(const AccessibleObject&) = delete;
  AccessibleObject& operator=(const AccessibleObject&) = delete;

  explicit operator bool() const { return object_ != nullptr; }
  IAccessible* get() const { return object_; }

  std::string Name() const;   // "" when it has none
  std::string Value() const;  // "" when it has none
  long Role() const;          // -1 when it gives none
  long State() const;         // -1 when it gives none
  // The role as the system names it ("link", "push button"...).
  std::string RoleText() const;
  std::vector<AccessibleObject> Children() const;

 private:
  IAccessible* object_;
};

// The object of a window's client area.
AccessibleObject ClientObjectOf(HWND window);

// The child id that stands for an object itself.
VARIANT SelfChild();

}  // namespace winprobe
