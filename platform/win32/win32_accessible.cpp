/*
 * Describes containers and their windowless labels to screen readers through Microsoft Active
 * Accessibility. A window passes its request for an object to AnswerContainerObject or
 * AnswerLinkObject, which make a COM object and return it in the form the system expects. A
 * container's object wraps the system's standard one and adds the controls as numbered children,
 * sending a question about a child to that child's own object. Clients may keep these objects
 * longer than the form lives, so they hold a window handle and an id, and look the control up
 * again when asked.
 */
#include "win32_accessible.h"

#include <oleacc.h>

#include <new>
#include <string>
#include <vector>

#include "platform/reading_order.h"
#include "win32_form.h"

namespace porthaven {

namespace {

// The id by which an object is asked about itself rather than about one of its numbered children.
VARIANT SelfId() {
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  return self;
}

bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// Converts from the ANSI code page in two passes, the first to learn the length. The string
// belongs to the caller, who frees it with SysFreeString.
BSTR WideText(const std::string& text) {
  const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0);
  // SysAllocStringLen adds the closing zero itself; the conversion below writes none, because it
  // is given an explicit length.
  BSTR made = SysAllocStringLen(nullptr, static_cast<UINT>(length));
  if (made) {
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), made, length);
  }
  return made;
}

// An empty text gives a null string with S_FALSE, which tells the client that there is nothing to
// say; that is a success code, not a failure.
HRESULT GiveText(const std::string& text, BSTR* answer) {
  if (!answer) return E_INVALIDARG;
  *answer = nullptr;
  if (text.empty()) return S_FALSE;
  *answer = WideText(text);
  return *answer ? S_OK : E_OUTOFMEMORY;
}

HRESULT GiveNumber(long number, VARIANT* answer) {
  if (!answer) return E_INVALIDARG;
  VariantInit(answer);
  answer->vt = VT_I4;
  answer->lVal = number;
  return S_OK;
}

// A VT_DISPATCH answer that hands over the caller's reference.
HRESULT GiveObject(IAccessible* object, VARIANT* answer) {
  if (!answer) return E_INVALIDARG;
  // The answer starts as VT_EMPTY, which together with S_FALSE means no object, as when nothing
  // has the focus or lies under a point.
  VariantInit(answer);
  if (!object) return S_FALSE;
  answer->vt = VT_DISPATCH;
  answer->pdispVal = object;
  return S_OK;
}

// The control of a form that a window belongs to, found afresh: nullptr once
// the form or the window has gone.
Win32Form* FormOf(HWND window) {
  if (!window || !IsWindow(window)) return nullptr;
  // A container can be a panel deep inside the form, while the form is looked up by its top-level
  // window.
  return Win32Form::OfWindow(GetAncestor(window, GA_ROOT));
}

// The parts of IUnknown and IDispatch that every object here shares. The
// objects are reached through their IAccessible methods only, so IDispatch
// names no members.
class AccessibleObject : public IAccessible {
 public:
  // Release deletes through this base class, so the destructor must be virtual for a container to
  // let go of the system's object.
  virtual ~AccessibleObject() = default;

  STDMETHODIMP QueryInterface(REFIID id, void** object) override {
    if (!object) return E_POINTER;
    if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
  STDMETHODIMP_(ULONG) Release() override {
    // The count is kept in a local because the member is gone once the object has deleted itself.
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }
  STDMETHODIMP GetTypeInfoCount(UINT* count) override {
    if (count) *count = 0;
    return S_OK;
  }
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                      UINT*) override {
    return E_NOTIMPL;
  }

 private:
  // Starts at 1, the reference of whoever creates the object. That creator must release it or hand
  // it on, as Answer and GiveObject do.
  ULONG references_ = 1;
};

// One windowless label, found by its container window and its id.
class LabelObject : public AccessibleObject {
 public:
  LabelObject(HWND container, int id) : container_(container), id_(id) {}

  STDMETHODIMP get_accParent(IDispatch** parent) override {
    if (!parent) return E_INVALIDARG;
    *parent = nullptr;
    if (!Label()) return E_FAIL;
    // Asks the container's window for its object instead of making one here, so the client gets
    // whatever that window answers for its client area.
    return AccessibleObjectFromWindow(container_, static_cast<DWORD>(OBJID_CLIENT),
                                      __uuidof(IDispatch), reinterpret_cast<void**>(parent));
  }
  STDMETHODIMP get_accChildCount(long* count) override {
    if (!count) return E_INVALIDARG;
    *count = 0;
    return S_OK;
  }
  STDMETHODIMP get_accChild(VARIANT, IDispatch** child) override {
    if (child) *child = nullptr;
    return E_INVALIDARG;
  }
  STDMETHODIMP get_accName(VARIANT child, BSTR* name) override {
    const Win32Control* label = Self(child);
    // Self gives nullptr both for a child id other than the label itself and for a label that has
    // gone, so both end as an invalid argument.
    return label ? GiveText(AccessibleNameOf(label->Text()), name) : E_INVALIDARG;
  }
  STDMETHODIMP get_accValue(VARIANT child, BSTR* value) override {
    if (value) *value = nullptr;
    return Self(child) ? DISP_E_MEMBERNOTFOUND : E_INVALIDARG;
  }
  STDMETHODIMP get_accDescription(VARIANT child, BSTR* description) override {
    const Win32Control* label = Self(child);
    // The tooltip serves as the description; a label without one gives S_FALSE and no text.
    return label ? GiveText(label->Tooltip(), description) : E_INVALIDARG;
  }
  STDMETHODIMP get_accRole(VARIANT child, VARIANT* role) override {
    const Win32Control* label = Self(child);
    if (!label) return E_INVALIDARG;
    return GiveNumber(label->IsLink() ? ROLE_SYSTEM_LINK : ROLE_SYSTEM_STATICTEXT, role);
  }
  STDMETHODIMP get_accState(VARIANT child, VARIANT* state) override {
    const Win32Control* label = Self(child);
    if (!label) return E_INVALIDARG;
    long flags = STATE_SYSTEM_READONLY;
    // A label has no window whose visibility could be asked, so its own flag is joined with that
    // of the container. IsWindowVisible also takes the windows above the container into account.
    if (!label->Visible() || !IsWindowVisible(container_)) flags |= STATE_SYSTEM_INVISIBLE;
    if (label->IsLink()) {
      flags |= STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_LINKED;
      if (label->HasSystemFocus()) flags |= STATE_SYSTEM_FOCUSED;
    }
    return GiveNumber(flags, state);
  }
  STDMETHODIMP get_accHelp(VARIANT, BSTR* help) override {
    if (help) *help = nullptr;
    return DISP_E_MEMBERNOTFOUND;
  }
  STDMETHODIMP get_accHelpTopic(BSTR* file, VARIANT, long* topic) override {
    if (file) *file = nullptr;
    if (topic) *topic = 0;
    return DISP_E_MEMBERNOTFOUND;
  }
  STDMETHODIMP get_accKeyboardShortcut(VARIANT, BSTR* shortcut) override {
    if (shortcut) *shortcut = nullptr;
    return DISP_E_MEMBERNOTFOUND;
  }
  STDMETHODIMP get_accFocus(VARIANT* focus) override {
    const Win32Control* label = Label();
    if (!label) return E_FAIL;
    // Without the focus the answer is an empty variant, not an error.
    if (!label->HasSystemFocus()) return GiveObject(nullptr, focus);
    return GiveNumber(CHILDID_SELF, focus);
  }
  STDMETHODIMP get_accSelection(VARIANT* selection) override {
    if (selection) VariantInit(selection);
    return DISP_E_MEMBERNOTFOUND;
  }
  STDMETHODIMP get_accDefaultAction(VARIANT child, BSTR* action) override {
    const Win32Control* label = Self(child);
    if (!label) return E_INVALIDARG;
    if (!label->IsLink()) {
      if (action) *action = nullptr;
      return DISP_E_MEMBERNOTFOUND;
    }
    return GiveText("Jump", action);
  }
  STDMETHODIMP accSelect(long flags, VARIANT child) override {
    Win32Control* label = Self(child);
    if (!label) return E_INVALIDARG;
    // The flags must be exactly the one for taking the focus: combined with a selection flag it is
    // refused, as is any request to a plain label.
    if (flags != SELFLAG_TAKEFOCUS || !label->IsLink()) return DISP_E_MEMBERNOTFOUND;
    label->SetFocus();
    return S_OK;
  }
  STDMETHODIMP accLocation(long* left, long* top, long* width, long* height,
                           VARIANT child) override {
    const Win32Control* label = Self(child);
    if (!label || !left || !top || !width || !height) return E_INVALIDARG;
    const RECT box = label->Bounds();
    // Bounds are relative to the container's client area and the client wants screen coordinates.
    // Only the corner needs converting, as the size is taken from the box itself.
    POINT corner{box.left, box.top};
    ClientToScreen(container_, &corner);
    *left = corner.x;
    *top = corner.y;
    *width = box.right - box.left;
    *height = box.bottom - box.top;
    return S_OK;
  }
  STDMETHODIMP accNavigate(long, VARIANT, VARIANT* end) override {
    if (end) VariantInit(end);
    return DISP_E_MEMBERNOTFOUND;
  }
  STDMETHODIMP accHitTest(long x, long y, VARIANT* child) override {
    const Win32Control* label = Label();
    if (!label) return E_FAIL;
    POINT at{x, y};
    ScreenToClient(container_, &at);
    const RECT box = label->Bounds();
    // PtInRect leaves out the right and bottom edges, so a point on the line between two touching
    // labels belongs to one of them.
    if (!PtInRect(&box, at)) return GiveObject(nullptr, child);
    return GiveNumber(CHILDID_SELF, child);
  }
  STDMETHODIMP accDoDefaultAction(VARIANT child) override {
    Win32Control* label = Self(child);
    if (!label) return E_INVALIDARG;
    if (!label->IsLink()) return DISP_E_MEMBERNOTFOUND;
    // The label is not used after the click, whose handler may close the form.
    label->Click();
    return S_OK;
  }
  STDMETHODIMP put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  STDMETHODIMP put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  // Searches the container's controls on each call instead of keeping a pointer, which would
  // dangle once the form unloads its controls. Callers must therefore be ready for nullptr.
  Win32Control* Label() const {
    Win32Form* form = FormOf(container_);
    if (!form) return nullptr;
    for (Win32Control* control : form->ControlsIn(container_)) {
      // The kind is compared too, so that a control of another kind with this id is not taken for
      // the label.
      if (control->Id() == id_ && control->Kind() == ControlKind::Label) return control;
    }
    return nullptr;
  }
  Win32Control* Self(const VARIANT& child) const { return IsSelf(child) ? Label() : nullptr; }

  HWND container_;
  int id_;
};

// The object of a control of a container: a label's own, or the one its
// window gives for its client area (the system's for a button or a text
// box, ours for a panel or a frame).
IAccessible* ObjectOfControl(const Win32Control& control) {
  // Either way the caller receives one reference of its own to release, or nullptr when no object
  // could be made.
  if (!control.Window()) return new (std::nothrow) LabelObject(control.ContainerWindow(), control.Id());
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(control.Window(), static_cast<DWORD>(OBJID_CLIENT),
                                        __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&object)))) {
    return nullptr;
  }
  return object;
}

// A container's client area: the system's object for what the window
// itself is, with the container's controls as children, numbered from 1 in
// the order of the design.
class ContainerObject : public AccessibleObject {
 public:
  // Takes over the caller's reference to the system's object, which the destructor releases; the
  // caller must not release it as well.
  ContainerObject(HWND container, IAccessible* standard) : container_(container), standard_(standard) {}
  ~ContainerObject() override { standard_->Release(); }

  STDMETHODIMP get_accParent(IDispatch** parent) override { return standard_->get_accParent(parent); }
  STDMETHODIMP get_accChildCount(long* count) override {
    if (!count) return E_INVALIDARG;
    *count = static_cast<long>(Controls().size());
    return S_OK;
  }
  STDMETHODIMP get_accChild(VARIANT child, IDispatch** object) override {
    if (!object) return E_INVALIDARG;
    *object = ChildObject(child);
    return *object ? S_OK : E_INVALIDARG;
  }
  STDMETHODIMP get_accName(VARIANT child, BSTR* name) override {
    return Route(child, [&](IAccessible* to, VARIANT id) { return to->get_accName(id, name); });
  }
  STDMETHODIMP get_accValue(VARIANT child, BSTR* value) override {
    return Route(child, [&](IAccessible* to, VARIANT id) { return to->get_accValue(id, value); });
  }
  STDMETHODIMP get_accDescription(VARIANT child, BSTR* text) override {
    return Route(child,
                 [&](IAccessible* to, VARIANT id) { return to->get_accDescription(id, text); });
  }
  STDMETHODIMP get_accRole(VARIANT child, VARIANT* role) override {
    // A frame groups the controls in it, as the system's group box does, and
    // so does a panel named by its caption: a screen reader then says the
    // group's name as the focus comes into it.
    if (IsSelf(child) && IsGroup()) return GiveNumber(ROLE_SYSTEM_GROUPING, role);
    return Route(child, [&](IAccessible* to, VARIANT id) { return to->get_accRole(id, role); });
  }
  STDMETHODIMP get_accState(VARIANT child, VARIANT* state) override {
    return Route(child, [&](IAccessible* to, VARIANT id) { return to->get_accState(id, state); });
  }
  STDMETHODIMP get_accHelp(VARIANT child, BSTR* help) override {
    return Route(child, [&](IAccessible* to, VARIANT id) { return to->get_accHelp(id, help); });
  }
  STDMETHODIMP get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    return Route(child,
                 [&](IAccessible* to, VARIANT id) { return to->get_accHelpTopic(file, id, topic); });
  }
  STDMETHODIMP get_accKeyboardShortcut(VARIANT child, BSTR* keys) override {
    return Route(child,
                 [&](IAccessible* to, VARIANT id) { return to->get_accKeyboardShortcut(id, keys); });
  }
  STDMETHODIMP get_accFocus(VARIANT* focus) override {
    for (Win32Control* control : Controls()) {
      // Links are looked at first so that the focus is named as the label's own object; for any
      // other control the system's object finds the focused window.
      if (control->IsLink() && control->HasSystemFocus()) return GiveObject(ObjectOfControl(*control), focus);
    }
    return standard_->get_accFocus(focus);
  }
  STDMETHODIMP get_accSelection(VARIANT* selection) override {
    return standard_->get_accSelection(selection);
  }
  STDMETHODIMP get_accDefaultAction(VARIANT child, BSTR* action) override {
    return Route(child,
                 [&](IAccessible* to, VARIANT id) { return to->get_accDefaultAction(id, action); });
  }
  STDMETHODIMP accSelect(long flags, VARIANT child) override {
    return Route(child, [&](IAccessible* to, VARIANT id) { return to->accSelect(flags, id); });
  }
  STDMETHODIMP accLocation(long* left, long* top, long* width, long* height,
                           VARIANT child) override {
    return Route(child, [&](IAccessible* to, VARIANT id) {
      return to->accLocation(left, top, width, height, id);
    });
  }
  STDMETHODIMP accNavigate(long direction, VARIANT start, VARIANT* end) override {
    return Route(start,
                 [&](IAccessible* to, VARIANT id) { return to->accNavigate(direction, id, end); });
  }
  STDMETHODIMP accHitTest(long x, long y, VARIANT* child) override {
    POINT at{x, y};
    // Only the search among labels uses client coordinates. The system's object is asked below
    // with the original screen coordinates, as it expects.
    ScreenToClient(container_, &at);
    if (Win32Form* form = FormOf(container_)) {
      if (LabelLayer* labels = form->LabelsOfWindow(container_)) {
        // Labels come before the system's object, which knows child windows and would give the
        // container itself for a point on a label without one.
        if (Win32Control* label = labels->At(at)) return GiveObject(ObjectOfControl(*label), child);
      }
    }
    return standard_->accHitTest(x, y, child);
  }
  STDMETHODIMP accDoDefaultAction(VARIANT child) override {
    return Route(child, [&](IAccessible* to, VARIANT id) { return to->accDoDefaultAction(id); });
  }
  STDMETHODIMP put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  STDMETHODIMP put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  bool IsGroup() const {
    Win32Form* form = FormOf(container_);
    const Win32Control* control = form ? form->ControlOfWindow(container_) : nullptr;
    // A frame is a group even without a caption, another container only with one. A window for
    // which the form names no control is no group, and its role comes from the system's object.
    return control && (control->Kind() == ControlKind::Frame || !control->Text().empty());
  }
  // In the order they are read: as the eye reads them, whatever the order
  // in which they are stacked.
  std::vector<Win32Control*> Controls() const {
    Win32Form* form = FormOf(container_);
    if (!form) return {};
    // The boxes are built in step with this list, so the indexes that ReadingOrder gives fit both.
    // For an order of 2, 0, 1, the control at index 2 is read first and becomes child 1.
    const std::vector<Win32Control*> stacked = form->ControlsIn(container_);
    std::vector<ReadingBox> boxes;
    for (const Win32Control* control : stacked) {
      const RECT box = control->Bounds();
      boxes.push_back({box.left, box.top, box.right, box.bottom});
    }
    std::vector<Win32Control*> read;
    for (const std::size_t i : ReadingOrder(boxes)) read.push_back(stacked[i]);
    return read;
  }
  // A new reference to the child's object; nullptr for no such child.
  IAccessible* ChildObject(const VARIANT& child) const {
    // Children are numbered from 1: with three controls, 1 to 3 are valid and 3 is index 2. The
    // numbers come from a fresh reading order each time, so they can shift when controls move,
    // appear or go.
    if (child.vt != VT_I4 || child.lVal < 1) return nullptr;
    const std::vector<Win32Control*> controls = Controls();
    if (static_cast<std::size_t>(child.lVal) > controls.size()) return nullptr;
    return ObjectOfControl(*controls[static_cast<std::size_t>(child.lVal) - 1]);
  }
  // The container answers for itself through the system's object, and for
  // a child through the child's own object.
  template <class Call>
  HRESULT Route(const VARIANT& child, Call call) {
    // The system's object is asked only about the container itself. Its own child numbers may
    // differ from the ones given here, so they are never passed to it.
    if (IsSelf(child)) return call(standard_, child);
    IAccessible* object = ChildObject(child);
    if (!object) return E_INVALIDARG;
    // The child's number means something to this container alone, so the child's object is asked
    // about itself. For child 3, get_accName asks the third control in reading order for its own
    // name.
    const HRESULT result = call(object, SelfId());
    // Gives back the reference ChildObject made; the answer has already gone to the client's
    // variables through the call.
    object->Release();
    return result;
  }

  HWND container_;
  IAccessible* standard_;
};

// Nothing for want of memory: no exception leaves a window procedure.
LRESULT Answer(IAccessible* object, WPARAM wParam) {
  if (!object) return 0;
  // LresultFromObject keeps what references it needs, so the creator's own is released afterwards
  // whether it succeeded or not.
  const LRESULT answer = LresultFromObject(__uuidof(IAccessible), wParam, object);
  object->Release();
  return answer;
}

}  // namespace

// Joins a caption's lines into one spoken name: each run of blanks, tabs and line breaks becomes
// one space, and none stays at either end. "  Dial-Up\r\n settings " becomes "Dial-Up settings",
// and a text of blanks alone becomes empty.
std::string AccessibleNameOf(const std::string& text) {
  std::string name;
  bool blank = false;
  for (const char c : text) {
    const bool isBlank = c == ' ' || c == '\t' || c == '\r' || c == '\n';
    if (isBlank) {
      // A blank is only remembered here and written when a further character follows, which drops
      // trailing ones; before the first character it is not even remembered.
      blank = !name.empty();
      continue;
    }
    if (blank) name += ' ';
    blank = false;
    name += c;
  }
  return name;
}

LRESULT AnswerContainerObject(HWND container, WPARAM wParam, LPARAM lParam) {
  // The object id is a 32-bit number, negative for the client area. Cut to a LONG, it compares
  // equal whether or not its sign was extended into a 64-bit lParam.
  if (static_cast<LONG>(lParam) != OBJID_CLIENT) return 0;
  IAccessible* standard = nullptr;
  // The standard object is made directly, not asked of the window, since asking the window would
  // lead back to this function.
  if (FAILED(CreateStdAccessibleObject(container, OBJID_CLIENT, __uuidof(IAccessible),
                                       reinterpret_cast<void**>(&standard)))) {
    return 0;
  }
  auto* object = new (std::nothrow) ContainerObject(container, standard);
  // With no container object to own it, the system's object must be released here; Answer then
  // gives 0 for the null pointer.
  if (!object) standard->Release();
  return Answer(object, wParam);
}

LRESULT AnswerLinkObject(const Win32Control& link, WPARAM wParam, LPARAM lParam) {
  if (static_cast<LONG>(lParam) != OBJID_CLIENT) return 0;
  // Keeps the container and the id, not the link itself, so the object may outlive the control.
  return Answer(new (std::nothrow) LabelObject(link.ContainerWindow(), link.Id()), wParam);
}

}  // namespace porthaven
