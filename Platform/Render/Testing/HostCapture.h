#pragma once

// A test host measuring and drawing through the Qt renderer, for tests and benchmarks. Kept
// apart from Capture.h so the renderer itself links no test host.
//
//   // A test host measuring text with real fonts, then its current frame:
//   ui::TestHost host(view, render::withQtText({.size = {600, 400}}));
//   host.find(ui::byLabel("Open")).tap();
//   render::capture(host, render::screenshotPath("kit", "menu-open"));

#include <string>

#include "Platform/Foundation/Files.h"
#include "Platform/Foundation/Result.h"
#include "Platform/Render/Capture.h"
#include "Platform/UI/Testing/TestHost.h"

namespace render {

// `options` with the Qt text engine, so a test host measures text as the real window does.
ui::TestHost::Options withQtText(ui::TestHost::Options options = {});

// The test host's current frame at `scale`, written to `path`.
fnd::Result<void, fnd::FileError> capture(ui::TestHost& host, const std::string& path, double scale = 1);

}  // namespace render
