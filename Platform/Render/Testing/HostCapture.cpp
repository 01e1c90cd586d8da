/*
 * Wires test hosts to the shared Qt text engine and rasterizer.
 */
#include "Platform/Render/Testing/HostCapture.h"

namespace render {

ui::TestHost::Options withQtText(ui::TestHost::Options options) {
    options.textEngine = sharedTextEngine();
    return options;
}

// The shared rasterizer is set before capturing and not restored afterwards.
fnd::Result<void, fnd::FileError> capture(ui::TestHost& host, const std::string& path, double scale) {
    host.setRasterizer(sharedRasterizer());
    return writePng(path, host.capturePng(scale));
}

}  // namespace render
