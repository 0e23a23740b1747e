/*
 * Wraps the system's IAccessible so that its properties come back as plain strings and numbers.
 * Each AccessibleObject that is not empty owns one reference, released in its destructor and
 * handed on by the move constructor. The getters go through TextOf and NumberOf, which ask about
 * the object itself with SelfChild and turn a null object or a failed call into "" or -1.
 */
#include "accessible_reading.h"

namespace winprobe {

namespace {

// Takes over the BSTR and frees it. The length counts the closing zero: "OK" needs 3 bytes and is
// cut to 2. A failed conversion gives length 0, and the one-byte buffer is then cut to an empty
// string.
std::string Narrow(BSTR text) {
  if (!text) return "";
  const int length = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  WideCharToMultiByte(CP_ACP, 0, text, -1, narrow.data(), length, nullptr, nullptr);
  narrow.resize(narrow.size() - 1);
  SysFreeString(text);
  return narrow;
}

long NumberOf(IAccessible* object, HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*)) {
  VARIANT answer;
  VariantInit(&answer);
  // An answer of another type, such as a string, counts as none, and VariantClear frees what it
  // holds.
  if (!object || FAILED((object->*get)(SelfChild(), &answer)) || answer.vt != VT_I4) {
    VariantClear(&answer);
    return -1;
  }
  return answer.lVal;
}

std::string TextOf(IAccessible* object, HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) {
  BSTR text = nullptr;
  if (!object || FAILED((object->*get)(SelfChild(), &text))) return "";
  return Narrow(text);
}

}  // namespace

VARIANT SelfChild() {
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  return self;
}

AccessibleObject::~AccessibleObject() {
  if (object_) object_->Release();
}

AccessibleObject::AccessibleObject(AccessibleObject&& other) noexcept : object_(other.object_) {
  // Without this both objects would release the same reference.
  other.object_ = nullptr;
}

std::string AccessibleObject::Name() const { return TextOf(object_, &IAccessible::get_accName); }
std::string AccessibleObject::Value() const { return TextOf(object_, &IAccessible::get_accValue); }
long AccessibleObject::Role() const { return NumberOf(object_, &IAccessible::get_accRole); }
long AccessibleObject::State() const { return NumberOf(object_, &IAccessible::get_accState); }

std::string AccessibleObject::RoleText() const {
  const long role = Role();
  if (role < 0) return "?";
  char text[64] = "";
  // A role the system has no name for is given as its number.
  if (!GetRoleTextA(static_cast<DWORD>(role), text, sizeof(text))) return std::to_string(role);
  return text;
}

std::vector<AccessibleObject> AccessibleObject::Children() const {
  std::vector<AccessibleObject> children;
  long count = 0;
  if (!object_ || FAILED(object_->get_accChildCount(&count)) || count <= 0) return children;
  std::vector<VARIANT> listed(static_cast<std::size_t>(count));
  long got = 0;
  if (FAILED(AccessibleChildren(object_, 0, count, listed.data(), &got))) return children;
  // Fewer children may arrive than were counted, so the loop goes by got.
  for (long i = 0; i < got; ++i) {
    IAccessible* child = nullptr;
    // A child listed only by its id has no object here. It stays null but still takes a place in
    // the result, so callers have to test each entry.
    if (listed[i].vt == VT_DISPATCH && listed[i].pdispVal) {
      listed[i].pdispVal->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&child));
    }
    // QueryInterface added a reference for child, so the one held by the list can go.
    VariantClear(&listed[i]);
    children.emplace_back(child);
  }
  return children;
}

AccessibleObject ClientObjectOf(HWND window) {
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&object)))) {
    object = nullptr;
  }
  return AccessibleObject(object);
}

}  // namespace winprobe
