#pragma once

// The Qt desktop host of the view layer. It owns the application and its windows, schedules
// frames (a window evaluates, lays out and draws only when something changed), translates
// pointer, wheel, key and input-method events into the layer's events, builds the menu bar
// from the application's commands, gives views the desktop's clipboard, file dialogs and
// browser, and publishes each window's accessibility elements and announcements to screen
// readers (through Qt's accessibility, only while one listens). It depends on the view layer (ui), its Qt renderer (render) and the foundation
// (fnd); Qt stays private to it. Offscreen pictures of views without a window are in
// Platform/Render/Capture.h.

#include "Platform/Host/Application.h"
#include "Platform/Host/Window.h"
