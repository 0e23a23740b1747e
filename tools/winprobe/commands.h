#pragma once

#include "arguments.h"

namespace winprobe {

// One function per command. Each reads its own words and gives the exit
// code; a failure is thrown as one of the kinds in failures.h.
int ListWindows(Arguments& arguments);     // list
int ListChildren(Arguments& arguments);    // children
int WaitForWindow(Arguments& arguments);   // wait
int WaitUntilGone(Arguments& arguments);   // wait-gone
int WaitForExit(Arguments& arguments);     // wait-exit
int ShowBoxTitle(Arguments& arguments);    // box-title
int ShowBoxText(Arguments& arguments);     // box-text
int ListBoxButtons(Arguments& arguments);  // box-buttons
int PressButton(Arguments& arguments);     // press
int SendKeys(Arguments& arguments);        // key
int TypeText(Arguments& arguments);        // type
int Click(Arguments& arguments);           // click
int MoveMouse(Arguments& arguments);       // move
int SendWindowMessage(Arguments& arguments);  // send
int TakeForeground(Arguments& arguments);     // take-foreground
int ChangeDisplaySize(Arguments& arguments);  // display-size
int ShowPriority(Arguments& arguments);       // priority
int ListAccessible(Arguments& arguments);  // accessible

}  // namespace winprobe
