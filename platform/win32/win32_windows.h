#pragma once

// The Windows headers, once, for every file of the Win32 platform.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif

#include <windows.h>

#include <commctrl.h>
#include <oleauto.h>
#include <shellapi.h>
