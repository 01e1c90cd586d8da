/*
 * Command-line arguments become studio windows and links opened in them. The constructor splits
 * the process arguments once and keeps both parts: the launch arguments configure its windows, and
 * the deep links wait for openFirstWindow. Arguments from a later launch arrive through the
 * instance lock at handOver, which either reuses an existing window or opens one, then delivers
 * the links.
 */
#include "PelyxStudio/StudioApplication.h"

#include "PelyxStudioKit/Descriptors/DescriptorRegistry.h"
#include "PelyxStudioKit/Model/StudioModel.h"
#include "PelyxStudioKit/Stores/StudioPaths.h"
#include "PelyxStudioKit/Views/Commands/StudioCommands.h"
#include "PelyxStudioKit/Views/Root/StudioLinks.h"
#include "PelyxStudioKit/Views/Root/StudioRootView.h"

StudioApplication::StudioApplication(host::Application& application, const std::vector<std::string>& arguments)
    : application(application) {
    StudioLinks::Arguments split = StudioLinks::split(arguments);
    launchArguments = std::move(split.launchArguments);
    deepLinks = std::move(split.deepLinks);
    application.setCommands(StudioCommands{});
    // The handler captures this object, which must therefore still be alive whenever a new window
    // is asked for.
    application.setNewWindowHandler([this] { openWindow(); });
}

host::InstanceLock::Claim StudioApplication::claimDataFolder(const std::vector<std::string>& arguments) {
    const StudioLaunchOptions options(StudioLinks::split(arguments).launchArguments);
    // The arguments are passed on unsplit, so the owning process receives the deep links as well
    // as the options.
    return host::InstanceLock::claim(StudioPaths::dataDirectory(options.dataDirectory), arguments);
}

host::Window& StudioApplication::openWindow() { return openWindow(launchArguments); }

host::Window& StudioApplication::openWindow(const std::vector<std::string>& arguments) {
    StudioLaunchOptions options(arguments);
    // Options may come from another launch, but the data folder is taken from this process's own
    // arguments, since that is the folder it claimed.
    options.dataDirectory = StudioLaunchOptions(launchArguments).dataDirectory;
    auto model = std::make_shared<StudioModel>(DescriptorRegistry::catalog(), options);
    return application.openWindow(
        StudioRootView::make(std::move(model)),
        {.title = "Pelyx Studio", .defaultSize = defaultWindowSize, .minimumSize = minimumWindowSize});
}

void StudioApplication::openLinks(host::Window& window, const std::vector<std::string>& links) {
    if (links.empty()) return;
    // The links reach the window's views once they exist.
    window.renderNow();
    for (const std::string& link : links) window.root().openURL(link);
}

host::Window& StudioApplication::openFirstWindow() {
    host::Window& window = openWindow();
    openLinks(window, deepLinks);
    return window;
}

namespace {

// The arguments that ask something of a window: the data folder chose this process and says
// nothing about the window.
std::vector<std::string> withoutDataFolder(const std::vector<std::string>& arguments) {
    std::vector<std::string> kept;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        // Index 0 is the program path and is never read as an option. If the option comes last
        // without a value, the extra step simply ends the loop.
        if (index > 0 && arguments[index] == "-studioDataDirectory") {
            ++index;  // and its value
            continue;
        }
        kept.push_back(arguments[index]);
    }
    return kept;
}

}  // namespace

void StudioApplication::handOver(const std::vector<std::string>& arguments) {
    const StudioLinks::Arguments split = StudioLinks::split(arguments);
    host::Window* target = nullptr;
    // A size of at most 1 means nothing but the program path is left. A program path, a data
    // folder option with its value and one link therefore reuse a window; any further launch
    // argument opens a new one.
    if (withoutDataFolder(split.launchArguments).size() <= 1 && !split.deepLinks.empty()) {
        target = application.keyWindow();
        const auto windows = application.windows();
        if (!target && !windows.empty()) target = windows.back();
    }
    // Also reached by links alone when no window is open.
    if (!target) target = &openWindow(split.launchArguments);
    openLinks(*target, split.deepLinks);
    target->bringForward();
}

void StudioApplication::acceptHandOvers(host::InstanceLock& lock) {
    // The callback holds this object, so it must outlive the lock's use of the callback.
    lock.onMessage([this](const std::vector<std::string>& arguments) { handOver(arguments); });
}
