#pragma once

#include "platform/form.h"

namespace porthaven {

// Whether the window of a control of this design waits until the control is
// first shown: a hidden panel, picture or frame whose content is painted
// alone (panels, pictures, frames and labels, none a link or with a tip).
// Nothing in it takes the keyboard focus, shows a tip or is found by the
// dialog manager, so that until it shows nothing tells its window from none;
// making it then spares the start what only a later moment shows (a splash
// of one panel over hidden pictures and panels needs one window). Such a
// window is made when the control is first shown, with those inside it that
// are shown, where the control then stands; one inside it that is hidden
// waits in turn. Every other control's window is made at load.
bool WindowWaitsToBeShown(const FormSpec& design, const ControlSpec& control);

}  // namespace porthaven
