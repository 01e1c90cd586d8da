/*
 * Draws a view offscreen and delivers it as PNG bytes or as a PNG file. capturePng hosts the view
 * in a temporary window root, updates it until it settles and hands the display list to the shared
 * rasterizer; capture passes the bytes on to writePng. The text engine and the rasterizer are
 * built on first use, each after loading the fonts, so a capture needs no set-up call.
 */
#include "Platform/Render/Capture.h"

#include <filesystem>

#include "Platform/Render/FontLibrary.h"
#include "Platform/Render/QtRasterizer.h"
#include "Platform/Render/QtTextEngine.h"
#include "Platform/UI/WindowRoot.h"
#include "Platform/UI/WindowServices.h"

namespace render {

std::shared_ptr<ui::TextEngine> sharedTextEngine() {
    static const std::shared_ptr<ui::TextEngine> engine = [] {
        FontLibrary::load();
        return std::make_shared<QtTextEngine>();
    }();
    return engine;
}

std::shared_ptr<ui::Rasterizer> sharedRasterizer() {
    static const std::shared_ptr<ui::Rasterizer> rasterizer = [] {
        FontLibrary::load();
        return std::make_shared<QtRasterizer>();
    }();
    return rasterizer;
}

std::vector<std::uint8_t> capturePng(ui::View view, const CaptureOptions& options) {
    ui::WindowRoot window(std::move(view), sharedTextEngine(), ui::WindowServices::current());
    window.setSize(options.size);
    // Applied before the loop below, so that its updates already see the changed environment.
    if (options.environment) {
        window.updateEnvironment(options.environment);
    }
    // Appearing views may change state once (geometry readers, initial changes).
    for (int round = 0; round < 4 && window.needsFrame(); ++round) {
        // The limit of four rounds ends the loop for a view that asks for another frame after
        // every update; it is drawn as it stands then.
        window.update();
    }
    return sharedRasterizer()->renderPng(window.displayList(), options.size, options.scale);
}

fnd::Result<void, fnd::FileError> writePng(const std::string& path, const std::vector<std::uint8_t>& png) {
    return fnd::Files::writeAtomically(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

fnd::Result<void, fnd::FileError> capture(ui::View view, const CaptureOptions& options, const std::string& path) {
    return writePng(path, capturePng(std::move(view), options));
}

std::string screenshotPath(const std::string& area, const std::string& name, const std::string& binaryDirectory) {
    const std::filesystem::path root =
        binaryDirectory.empty() ? std::filesystem::current_path() : std::filesystem::path(binaryDirectory);
    // Area "buttons" and name "hover" under "build" give build/screenshots/buttons/hover.png.
    const std::filesystem::path folder = root / "screenshots" / area;
    std::error_code ignored;
    // With an error code this call reports failure without throwing, and the path is returned
    // either way.
    std::filesystem::create_directories(folder, ignored);
    return (folder / (name + ".png")).string();
}

}  // namespace render
