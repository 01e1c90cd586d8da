#pragma once

// host::Application: the Qt desktop application around the view layer. It owns the Qt
// application, loads the fonts, drives the main actor from Qt's event loop (timers and posted
// jobs run on time; nothing runs while idle), opens windows, installs the desktop's services
// as the current ones, builds each window's menu bar from the application's commands and gives
// each window the desktop's colour scheme as it changes.
// One per process; main actor only.
//
//   host::Application app(argc, argv, "Pelyx Studio");
//   app.setCommands(StudioCommands{});
//   app.setNewWindowHandler([&] { app.openWindow(StudioRootView{makeModel()}, {.title = "Pelyx Studio"}); });
//   app.openWindow(StudioRootView{model}, {.title = "Pelyx Studio"});
//   return app.run();

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Host/Window.h"
#include "Platform/UI/Commands.h"
#include "Platform/UI/View.h"
#include "Platform/UI/WindowServices.h"

namespace host {

class DesktopColorScheme;

class Application {
public:
    // Creates the Qt application from the process arguments (Qt keeps `argc` and `argv`), or
    // adopts the one that exists (it must be a QApplication).
    Application(int& argc, char** argv, const std::string& name = "Pelyx Studio");
    // Adopts the existing QApplication, or makes one without arguments (tests).
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // One message per missing font family ("Missing font Inter: install the Debian package
    // fonts-inter"); empty when all fonts loaded. Text still draws, with other fonts.
    const std::vector<std::string>& missingFonts() const;

    // Opens and shows a window; the application keeps it until it closes.
    Window& openWindow(ui::View root, WindowOptions options = {});
    // The open windows, oldest first, and the one with keyboard focus (if any).
    std::vector<Window*> windows() const;
    Window* keyWindow() const;

    // The menu bar's commands (evaluated with each window's focused values).
    void setCommands(ui::Commands commands);
    // With a handler, File gets "New Window" (Ctrl+N) that calls it.
    void setNewWindowHandler(std::function<void()> handler);
    // The menus a window shows: the commands plus the host's File items ("New Window",
    // "Close Window" first, "Quit" last) in the window's interface language (ui::platformText;
    // the ui::InterfaceLocaleKey its content publishes, else its root environment's locale),
    // joined to the commands' own menu titled "File" or its translation.
    std::vector<ui::CommandMenu> menusFor(Window& window);
    // Shows a window's menus in its menu bar, their shortcuts named in its interface language.
    void updateMenus(Window& window);

    // The services of the application as a whole (no window: closing closes the key window).
    ui::WindowServices& services();

    // Runs the event loop until the last window closes or quit() is called; the exit code.
    int run();
    void quit();
    // Closes every window as its close button would, then ends the event loop (File > Quit).
    void closeAllAndQuit();

    // How often the main actor's driver woke (for idle checks).
    std::size_t wakeUps() const;
    // The desktop's light or dark preference that every window's root environment follows
    // (ui::ColorSchemeKey, unless the window's own environment sets it); tests drive it.
    DesktopColorScheme& desktopColorScheme();

    struct Impl;

private:
    std::unique_ptr<Impl> impl;
};

}  // namespace host
