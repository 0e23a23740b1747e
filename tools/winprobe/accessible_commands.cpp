// What an accessibility client (a screen reader) in another process reads
// of a window, through the system's accessibility library.

#include <oleacc.h>

#include <cstdio>
#include <string>

#include "commands.h"
#include "failures.h"
#include "selectors.h"
#include "text_escape.h"

namespace winprobe {

namespace {

VARIANT SelfId() {
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  return self;
}

// A reference to an object that is let go at the end of its scope.
class Held {
 public:
  explicit Held(IAccessible* object) : object_(object) {}
  ~Held() {
    if (object_) object_->Release();
  }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  IAccessible* get() const { return object_; }

 private:
  IAccessible* object_;
};

IAccessible* ClientObjectOf(HWND window) {
  IAccessible* object = nullptr;
  const HRESULT result = AccessibleObjectFromWindow(
      window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible), reinterpret_cast<void**>(&object));
  if (FAILED(result) || !object) throw SystemError{"AccessibleObjectFromWindow failed"};
  return object;
}

std::string Narrow(BSTR text) {
  if (!text) return "";
  const int length = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  WideCharToMultiByte(CP_ACP, 0, text, -1, narrow.data(), length, nullptr, nullptr);
  narrow.resize(narrow.size() - 1);
  SysFreeString(text);
  return narrow;
}

std::string RoleText(IAccessible* object) {
  VARIANT role;
  VariantInit(&role);
  if (FAILED(object->get_accRole(SelfId(), &role)) || role.vt != VT_I4) return "?";
  char text[64] = "";
  if (!GetRoleTextA(static_cast<DWORD>(role.lVal), text, sizeof(text))) return std::to_string(role.lVal);
  return text;
}

// One line: ROLE TAB NAME.
void PrintObject(IAccessible* object) {
  BSTR name = nullptr;
  object->get_accName(SelfId(), &name);
  std::printf("%s\t%s\n", RoleText(object).c_str(), EscapeText(Narrow(name)).c_str());
}

}  // namespace

int ListAccessible(Arguments& arguments) {
  const bool focus = arguments.TakeFlag("focus");
  const Target target = TakeTarget(arguments);
  arguments.RequireNothingLeft();
  CoInitialize(nullptr);
  HWND window = target.Receiver();
  if (focus) {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof(thread);
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread) || !thread.hwndFocus) {
      throw NoMatch{"nothing has the keyboard focus"};
    }
    const Held focused(ClientObjectOf(thread.hwndFocus));
    PrintObject(focused.get());
    return kExitOk;
  }
  const Held object(ClientObjectOf(window));
  PrintObject(object.get());
  long count = 0;
  object.get()->get_accChildCount(&count);
  for (long id = 1; id <= count; ++id) {
    VARIANT child = SelfId();
    child.lVal = id;
    IDispatch* dispatch = nullptr;
    IAccessible* childObject = nullptr;
    if (SUCCEEDED(object.get()->get_accChild(child, &dispatch)) && dispatch) {
      dispatch->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&childObject));
      dispatch->Release();
    }
    if (!childObject) continue;
    const Held held(childObject);
    std::printf("  ");
    PrintObject(childObject);
  }
  return kExitOk;
}

}  // namespace winprobe
