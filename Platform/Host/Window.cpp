/*
 * Puts a view into a top-level Qt window and ties the two together. The root holds the view, the
 * canvas shows it and takes its input, and menu choices and shortcuts both act on menus that the
 * application builds afresh at that moment. Activation reaches the root as its key-window state,
 * and a request to close is queued through the services. Window itself mostly forwards to its
 * Impl.
 */
#include "Platform/Host/Window.h"

#include <QMenuBar>
#include <QMetaObject>
#include <cmath>

#include "Platform/Host/Application.h"
#include "Platform/Host/internal/QtText.h"
#include "Platform/Host/internal/WindowImpl.h"
#include "Platform/Render/Capture.h"
#include "Platform/UI/EnvironmentKeys.h"

namespace host {
namespace {}  // namespace

Window::Impl::Impl(Application& application, ui::View view, WindowOptions windowOptions, ui::ColorScheme desktopScheme)
    : application(application), options(std::move(windowOptions)) {
    // Built first because the root is given a reference to them. The window and canvas do not
    // exist yet, so the close and announcement callbacks test for them when called.
    services =
        std::make_unique<HostServices>([this]() -> QWidget* { return window; },
                                       [this] {
                                           if (window) {
                                               QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
                                           }
                                       },
                                       [this](const std::string& text, ui::AnnouncementPriority priority) {
                                           if (canvas) {
                                               canvas->accessibility().announce(text, priority);
                                           }
                                       });
    root = std::make_unique<ui::WindowRoot>(std::move(view), render::sharedTextEngine(), *services);
    // Sets the environment before the canvas exists, so that no frame is made with another colour
    // scheme.
    followDesktop(desktopScheme);
    root->setIsKeyWindow(false);
    window = new TopLevelWindow({.activationChanged =
                                     [this](bool isActive) {
                                         root->setIsKeyWindow(isActive);
                                         if (activationHandler) {
                                             activationHandler(isActive);
                                         }
                                     },
                                 .closed =
                                     [this] {
                                         isClosed = true;
                                         if (closedHandler) {
                                             closedHandler();
                                         }
                                     }});
    window->setWindowTitle(textOf(options.title));
    canvas = new Canvas(*root,
                        {.frameUpdated =
                             [this] {
                                 // Most frames (an animation's, a timeline's) change nothing the
                                 // commands read: the menus are asked for only when that moved.
                                 if (root->commandInputsGeneration() == menusInputs) return;
                                 menusInputs = root->commandInputsGeneration();
                                 this->application.updateMenus(*owner);
                             },
                         .unhandledKey = [this](const ui::KeyEvent& event) { return performShortcut(event); }},
                        window);
    // Rounded up so that the minimum is not below what was asked: 640.2 gives 641.
    canvas->setMinimumSize(int(std::ceil(options.minimumSize.width)), int(std::ceil(options.minimumSize.height)));
    window->setCentralWidget(canvas);
    menus = std::make_unique<MenuBarBuilder>(*window->menuBar(), *canvas,
                                             [this](const MenuBarBuilder::Path& path) { choose(path); });
}

Window::Impl::~Impl() {
    // Stops the root from asking for frames first, since deleting the window also deletes the
    // canvas, its child.
    root->setFrameRequestHandler(nullptr);
    delete window.data();
}

// The window's own changes are applied second and so win: with a dark desktop and an environment
// that sets light, the window stays light. They are applied again whenever a new desktop scheme is
// passed in.
void Window::Impl::followDesktop(ui::ColorScheme desktopScheme) {
    root->updateEnvironment([this, desktopScheme](ui::EnvironmentValues& environment) {
        environment.set<ui::ColorSchemeKey>(desktopScheme);
        if (options.environment) {
            options.environment(environment);
        }
    });
}

// Looks the path up in freshly built menus, so an item that has gone or become disabled since the
// menu was shown does nothing. The item points into `current`, which has to live until the action
// has run.
void Window::Impl::choose(const MenuBarBuilder::Path& path) {
    const auto current = application.menusFor(*owner);
    const ui::CommandItem* item = MenuBarBuilder::itemAt(current, path);
    if (item != nullptr && item->isEnabled && item->action) {
        item->action();
    }
}

// Returns true when an action ran, and false when no command with an action fits the key, which
// leaves the key unhandled.
bool Window::Impl::performShortcut(const ui::KeyEvent& event) {
    const auto current = application.menusFor(*owner);
    const ui::CommandItem* item = ui::Commands::matching(current, event);
    if (item == nullptr || !item->action) {
        return false;
    }
    item->action();
    return true;
}

// The Impl's callbacks use `owner`, so no frame, menu choice or shortcut may reach them before
// this has run.
Window::Window(std::unique_ptr<Impl> made) : impl(std::move(made)) { impl->owner = this; }

Window::~Window() = default;

ui::WindowRoot& Window::root() { return *impl->root; }

void Window::setTitle(const std::string& title) {
    impl->options.title = title;
    if (impl->window) {
        impl->window->setWindowTitle(textOf(title));
    }
}

std::string Window::title() const { return impl->options.title; }

ui::Size Window::contentSize() const { return {double(impl->canvas->width()), double(impl->canvas->height())}; }

void Window::close() { impl->services->closeWindow(); }

bool Window::isKeyWindow() const { return impl->root->isKeyWindow(); }

void Window::bringForward() {
    QWidget* top = widget();
    // A minimised window is restored first, as show() alone would leave it minimised.
    if (top->isMinimized()) top->showNormal();
    top->show();
    top->raise();
    top->activateWindow();
}

void Window::renderNow() { impl->canvas->renderNow(); }

std::uint64_t Window::updates() const { return impl->canvas->updates(); }

std::uint64_t Window::framesPainted() const { return impl->canvas->framesPainted(); }

std::uint64_t Window::imagesShown() const { return impl->canvas->imagesShown(); }

std::vector<std::uint8_t> Window::capturePng(double scale) {
    // Brings a pending change into the display list first. The picture is drawn from that list,
    // not copied from the screen: 1240 by 820 points at scale 2 give 2480 by 1640 pixels.
    if (impl->root->needsFrame()) {
        impl->canvas->renderNow();
    }
    return render::sharedRasterizer()->renderPng(impl->root->displayList(), impl->root->size(), scale);
}

fnd::Result<void, fnd::FileError> Window::capture(const std::string& path, double scale) {
    const std::vector<std::uint8_t> png = capturePng(scale);
    return fnd::Files::writeAtomically(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

QWidget* Window::widget() const { return impl->window; }

QWidget* Window::contentWidget() const { return impl->canvas; }

}  // namespace host
