#pragma once

// host::Window: one desktop window showing a root view. It evaluates, lays out and draws the
// view only when something changed (see Canvas), shows the application's menu bar built from
// its commands and this window's focused values, and gives its views the desktop's services.
// Made by Application::openWindow; main actor only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Foundation/Files.h"
#include "Platform/Foundation/Result.h"
#include "Platform/UI/Environment.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/View.h"
#include "Platform/UI/WindowRoot.h"

class QWidget;

namespace host {

class Application;

struct WindowOptions {
    std::string title;
    ui::Size defaultSize{1240, 820};  // content size in points when it opens
    ui::Size minimumSize{640, 480};   // the smallest content size a user may resize it to
    // Changes to the root environment (colour scheme, text size, locale...).
    std::function<void(ui::EnvironmentValues&)> environment;
    // Called once when the window has closed, just before the application destroys it.
    std::function<void()> onClose;
};

class Window {
public:
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    ui::WindowRoot& root();
    void setTitle(const std::string& title);
    std::string title() const;
    // The content size in points (without the menu bar).
    ui::Size contentSize() const;
    // Asks the window to close (as its close button does); it closes on the next turn of the
    // event loop, runs `onClose` and is destroyed.
    void close();
    bool isKeyWindow() const;
    // Shows the window above the others and asks the desktop to give it the keyboard focus.
    void bringForward();

    // Brings the frame up to date now and paints it (tests and captures; the event loop does
    // this by itself when something changed).
    void renderNow();
    // Updates of the root and painted frames since the window opened.
    std::uint64_t updates() const;
    std::uint64_t framesPainted() const;
    // Images handed to the window system to show since the window opened: one per rectangle
    // of what each paint changed.
    std::uint64_t imagesShown() const;

    // The current frame drawn at `scale` pixels per point, as PNG.
    std::vector<std::uint8_t> capturePng(double scale = 1);
    fnd::Result<void, fnd::FileError> capture(const std::string& path, double scale = 1);

    // The Qt widgets: the top-level window and the content that takes input (for tests).
    QWidget* widget() const;
    QWidget* contentWidget() const;

    struct Impl;

private:
    friend class Application;
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl;
};

}  // namespace host
