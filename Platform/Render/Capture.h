#pragma once

// Offscreen pictures of views through the Qt renderer, for screenshots in tests of any module
// and for the application's own captures. The renderer's Qt types stay private: this header
// compiles with the view layer alone. Pictures of a test host's frame are in
// Platform/Render/Testing/HostCapture.h, for tests only.
//
//   // A view on its own, at 2x:
//   auto written = render::capture(PelyxBadge{.text = "New"}, {.size = {120, 40}, .scale = 2}, "badge.png");

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Foundation/Files.h"
#include "Platform/Foundation/Result.h"
#include "Platform/UI/Environment.h"
#include "Platform/UI/Rasterizer.h"
#include "Platform/UI/TextEngine.h"
#include "Platform/UI/View.h"

namespace render {

// The text engine with the application's fonts (Inter, JetBrains Mono, DejaVu, the ideograph,
// emoji and symbol fonts), loaded on first use; one engine shared by every caller so its layout
// cache serves them all. Main thread only.
std::shared_ptr<ui::TextEngine> sharedTextEngine();
// The Qt rasteriser (stateless; shared).
std::shared_ptr<ui::Rasterizer> sharedRasterizer();

struct CaptureOptions {
    ui::Size size{800, 600};  // points
    double scale = 1;         // pixels per point (1 or 2)
    // Changes to the root environment (colour scheme, layout direction, text size...).
    std::function<void(ui::EnvironmentValues&)> environment;
};

// The view evaluated, laid out and drawn once at the options' size, as PNG bytes. The view
// sees the current window services (nothing it does is shown or kept).
std::vector<std::uint8_t> capturePng(ui::View view, const CaptureOptions& options);
// The same written to `path` (atomically; the folder must exist).
fnd::Result<void, fnd::FileError> capture(ui::View view, const CaptureOptions& options, const std::string& path);
// PNG bytes written to `path` (atomically; the folder must exist).
fnd::Result<void, fnd::FileError> writePng(const std::string& path, const std::vector<std::uint8_t>& png);

// Where tests leave screenshots for a person to look at: <build folder>/screenshots/<area>/
// <name>.png, the folder created. The build folder is `binaryDirectory` (tests pass their
// build::binaryFolder()), else the current directory.
std::string screenshotPath(const std::string& area, const std::string& name, const std::string& binaryDirectory = {});

}  // namespace render
