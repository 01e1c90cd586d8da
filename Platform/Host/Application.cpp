#include "Platform/Host/Application.h"

#include <QApplication>
#include <QDBusConnection>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>

#include "Platform/Host/internal/DeferredIconStyle.h"
#include "Platform/Host/internal/DesktopColorScheme.h"
#include "Platform/Host/internal/HostServices.h"
#include "Platform/Host/internal/QtUserLocation.h"
#include "Platform/Host/internal/RunLoopDriver.h"
#include "Platform/Host/internal/WarmMemory.h"
#include "Platform/Host/internal/WindowImpl.h"
#include "Platform/Render/FontLibrary.h"
#include "Platform/UI/Look/PlatformText.h"

namespace host {
namespace {

QApplication& qtApplication(int* argc, char** argv, const std::string& name) {
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return *existing;
    }
    static int noArguments = 1;
    static char programName[] = "pelyx";
    static char* defaultArguments[] = {programName, nullptr};
    if (argc == nullptr) {
        argc = &noArguments;
        argv = defaultArguments;
    }
    // Never destroyed: text layouts cached for the whole run hold Qt fonts, and tearing Qt
    // down before them crashes at exit.
    auto* application = new QApplication(*argc, argv);
    QApplication::setApplicationName(QString::fromStdString(name));
    DeferredIconStyle::install();
    return *application;
}

// The host's own items and the names of keys speak the window's interface language, as the
// platform's texts do: the one its content publishes, else its root's.
ui::EnvironmentValues interfaceEnvironmentOf(Window& window) {
    ui::EnvironmentValues environment = window.root().environment();
    if (const fnd::Locale* locale = window.root().focusedValues().get<ui::InterfaceLocaleKey>())
        environment.set<ui::LocaleKey>(*locale);
    return environment;
}

}  // namespace

struct Application::Impl {
    Impl(Application& owner, int* argc, char** argv, const std::string& name)
        : warmMemory(WarmMemory::forFirstFrames),
          qt(qtApplication(argc, argv, name)),
          missingFonts(render::FontLibrary::load()),
          driver(fnd::MainActor::shared()),
          services(
              [this]() -> QWidget* { return keyWindow ? keyWindow->widget() : nullptr; },
              [this] {
                  if (keyWindow) {
                      keyWindow->close();
                  }
              },
              // Spoken by the window a person is in, else the one opened last.
              [this](const std::string& text, ui::AnnouncementPriority priority) {
                  Window* speaker = keyWindow != nullptr ? keyWindow : windows.empty() ? nullptr : windows.back().get();
                  if (speaker != nullptr && speaker->impl->canvas != nullptr) {
                      speaker->impl->canvas->accessibility().announce(text, priority);
                  }
              }),
          installation(services),
          desktopScheme(QDBusConnection::sessionBus(),
                        [this](ui::ColorScheme scheme) {
                            for (const auto& window : windows) {
                                window->impl->followDesktop(scheme);
                            }
                        }),
          owner(owner) {
        ui::UserLocation::install(userLocation);
    }
    ~Impl() {
        if (&ui::UserLocation::provider() == userLocation.get()) {
            ui::UserLocation::install(nullptr);
        }
    }

    void remove(Window* window) {
        if (keyWindow == window) {
            keyWindow = nullptr;
        }
        auto found =
            std::find_if(windows.begin(), windows.end(), [window](const auto& held) { return held.get() == window; });
        if (found != windows.end()) {
            std::unique_ptr<Window> closing = std::move(*found);
            windows.erase(found);
            if (closing->impl->options.onClose) {
                closing->impl->options.onClose();
            }
        }
        if (isQuitting && windows.empty()) {
            QApplication::quit();
        }
    }

    // First of all: its pages are written in on another core while Qt starts.
    WarmMemory warmMemory;
    QApplication& qt;
    // Context of deferred work: it goes with the application, so none runs after it.
    QObject lifetime;
    const std::vector<std::string>& missingFonts;
    RunLoopDriver driver;
    HostServices services;
    ui::WindowServices::Installation installation;
    std::shared_ptr<QtUserLocation> userLocation = std::make_shared<QtUserLocation>();
    DesktopColorScheme desktopScheme;
    Application& owner;
    ui::Commands commands;
    std::function<void()> newWindowHandler;
    std::vector<std::unique_ptr<Window>> windows;
    Window* keyWindow = nullptr;
    bool isQuitting = false;
};

Application::Application(int& argc, char** argv, const std::string& name)
    : impl(std::make_unique<Impl>(*this, &argc, argv, name)) {}

Application::Application() : impl(std::make_unique<Impl>(*this, nullptr, nullptr, "Pelyx Studio")) {}

Application::~Application() {
    while (!impl->windows.empty()) {
        impl->remove(impl->windows.back().get());
    }
}

const std::vector<std::string>& Application::missingFonts() const { return impl->missingFonts; }

Window& Application::openWindow(ui::View root, WindowOptions options) {
    const ui::Size defaultSize = options.defaultSize;
    auto made =
        std::make_unique<Window::Impl>(*this, std::move(root), std::move(options), impl->desktopScheme.scheme());
    Window::Impl& parts = *made;
    std::unique_ptr<Window> window(new Window(std::move(made)));
    Window* opened = window.get();
    parts.closedHandler = [this, opened] {
        // Destroyed on the next turn: the close event is still being delivered to it.
        QTimer::singleShot(0, &impl->lifetime, [this, opened] { impl->remove(opened); });
    };
    TopLevelWindow& top = *parts.window;
    parts.activationHandler = [this, opened](bool isActive) {
        if (isActive) {
            impl->keyWindow = opened;
        } else if (impl->keyWindow == opened) {
            impl->keyWindow = nullptr;
        }
    };
    impl->windows.push_back(std::move(window));
    updateMenus(*opened);
    const int menuHeight = top.menuBar()->sizeHint().height();
    top.resize(int(std::ceil(defaultSize.width)), int(std::ceil(defaultSize.height)) + menuHeight);
    top.show();
    top.activateWindow();
    parts.canvas->setFocus(Qt::ActiveWindowFocusReason);
    return *opened;
}

std::vector<Window*> Application::windows() const {
    std::vector<Window*> open;
    for (const auto& window : impl->windows) {
        if (!window->impl->isClosed) {
            open.push_back(window.get());
        }
    }
    return open;
}

Window* Application::keyWindow() const { return impl->keyWindow; }

void Application::setCommands(ui::Commands commands) {
    impl->commands = std::move(commands);
    for (const auto& window : impl->windows) {
        updateMenus(*window);
    }
}

void Application::setNewWindowHandler(std::function<void()> handler) {
    impl->newWindowHandler = std::move(handler);
    for (const auto& window : impl->windows) {
        updateMenus(*window);
    }
}

void Application::updateMenus(Window& window) {
    window.impl->menus->update(menusFor(window), interfaceEnvironmentOf(window));
}

std::vector<ui::CommandMenu> Application::menusFor(Window& window) {
    std::vector<ui::CommandMenu> menus = impl->commands.menus(window.root().focusedValues());
    const ui::EnvironmentValues environment = interfaceEnvironmentOf(window);
    const auto text = [&environment](std::string_view english) { return ui::platformText(english, environment); };
    std::vector<ui::CommandItem> hostItems;
    if (impl->newWindowHandler) {
        hostItems.push_back(ui::CommandItem::button(
            text("New Window"), [handler = impl->newWindowHandler] { handler(); },
            ui::KeyboardShortcut{{'n'}, ui::EventModifiers::command}));
    }
    hostItems.push_back(ui::CommandItem::button(
        text("Close Window"), [&window] { window.close(); }, ui::KeyboardShortcut{{'w'}, ui::EventModifiers::command}));
    // An application's own File menu may carry the English title or the translated one.
    const std::string fileTitle = text("File");
    auto file = std::find_if(menus.begin(), menus.end(), [&](const ui::CommandMenu& menu) {
        return menu.title == "File" || menu.title == fileTitle;
    });
    if (file == menus.end()) {
        file = menus.insert(menus.begin(), ui::CommandMenu{fileTitle, std::move(hostItems)});
    } else {
        hostItems.push_back(ui::CommandItem::separator());
        file->items.insert(file->items.begin(), hostItems.begin(), hostItems.end());
    }
    // Last, as desktop File menus end.
    file->items.push_back(ui::CommandItem::separator());
    file->items.push_back(ui::CommandItem::button(
        text("Quit"), [this] { closeAllAndQuit(); }, ui::KeyboardShortcut{{'q'}, ui::EventModifiers::command}));
    return menus;
}

ui::WindowServices& Application::services() { return impl->services; }

int Application::run() { return QApplication::exec(); }

void Application::quit() { QApplication::quit(); }

void Application::closeAllAndQuit() {
    // Each window closes as its close button closes it (its onClose runs); the loop ends once
    // the last is gone, or right away when there was none.
    const std::vector<Window*> open = windows();
    if (open.empty()) {
        QApplication::quit();
        return;
    }
    impl->isQuitting = true;
    for (Window* window : open) {
        window->close();
    }
}

DesktopColorScheme& Application::desktopColorScheme() { return impl->desktopScheme; }

std::size_t Application::wakeUps() const { return impl->driver.wakeUps(); }

}  // namespace host
