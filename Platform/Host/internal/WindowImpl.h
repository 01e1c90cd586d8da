#pragma once

#include <QPointer>
#include <cstdint>
#include <memory>

#include "Platform/Host/Window.h"
#include "Platform/Host/internal/Canvas.h"
#include "Platform/Host/internal/HostServices.h"
#include "Platform/Host/internal/MenuBarBuilder.h"
#include "Platform/Host/internal/TopLevelWindow.h"
#include "Platform/UI/Color.h"

namespace host {

// What a window is made of: its services, the root of its views, the Qt window, the canvas
// and the menu bar builder. The application wires it.
struct Window::Impl {
    Impl(Application& application, ui::View root, WindowOptions options, ui::ColorScheme desktopScheme);
    ~Impl();

    // Gives the root the desktop's colour scheme, under the caller's environment, which keeps
    // any scheme it sets itself.
    void followDesktop(ui::ColorScheme desktopScheme);

    // Runs the enabled command at `path` of the window's current menus.
    void choose(const MenuBarBuilder::Path& path);
    // Whether a command's shortcut took the key.
    bool performShortcut(const ui::KeyEvent& event);

    Application& application;
    Window* owner = nullptr;
    WindowOptions options;
    std::unique_ptr<HostServices> services;
    std::unique_ptr<ui::WindowRoot> root;
    QPointer<TopLevelWindow> window;
    Canvas* canvas = nullptr;  // owned by `window`
    std::unique_ptr<MenuBarBuilder> menus;
    // What the root's command inputs were when the menus were last asked for after a frame.
    std::uint64_t menusInputs = 0;
    bool isClosed = false;
    // Set by the application: the window closed (it is destroyed on the next turn).
    std::function<void()> closedHandler;
    // Set by the application: the window became (or stopped being) the key window.
    std::function<void(bool isActive)> activationHandler;
};

}  // namespace host
