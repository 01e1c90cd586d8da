#include "PelyxStudio/StudioApplication.h"

#include "PelyxStudioKit/Descriptors/DescriptorRegistry.h"
#include "PelyxStudioKit/Model/StudioModel.h"
#include "PelyxStudioKit/Views/Commands/StudioCommands.h"
#include "PelyxStudioKit/Views/Root/StudioLinks.h"
#include "PelyxStudioKit/Views/Root/StudioRootView.h"

StudioApplication::StudioApplication(host::Application& application, const std::vector<std::string>& arguments)
    : application(application)
{
    StudioLinks::Arguments split = StudioLinks::split(arguments);
    launchArguments = std::move(split.launchArguments);
    deepLinks = std::move(split.deepLinks);
    application.setCommands(StudioCommands{});
    application.setNewWindowHandler([this] { openWindow(); });
}

host::Window& StudioApplication::openWindow()
{
    auto model = std::make_shared<StudioModel>(DescriptorRegistry::catalog(), StudioLaunchOptions(launchArguments));
    return application.openWindow(StudioRootView::make(std::move(model)),
                                  {.title = "Pelyx Studio", .defaultSize = defaultWindowSize, .minimumSize = minimumWindowSize});
}

host::Window& StudioApplication::openFirstWindow()
{
    host::Window& window = openWindow();
    if (!deepLinks.empty()) {
        // The links reach the window's views once they exist.
        window.renderNow();
        for (const std::string& link : deepLinks)
            window.root().openURL(link);
    }
    return window;
}
