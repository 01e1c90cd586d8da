// Links open their URL through the environment's handler when it takes it, else through the
// window's services.

#include "Platform/UI/Controls/Link.h"

#include <gtest/gtest.h>

#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"

namespace {

// The default route: no handler is set in the environment, so the tapped URL ends up in the host's
// openedURLs. The link's role, trait and colour are checked on the same element.
TEST(LinkTests, AClickOpensTheUrlThroughTheWindow) {
    ui::TestHost host(ui::Link("Source code", "https://example.com/kit"), {.size = {200, 60}});
    ui::TestElement link = host.find(ui::byLabel("Source code"));
    EXPECT_EQ(link.role(), ui::AccessibilityRole::link);
    EXPECT_TRUE(link.traits().contains(ui::AccessibilityTraits::isLink));
    link.tap();
    EXPECT_EQ(host.openedURLs(), std::vector<std::string>{"https://example.com/kit"});
    EXPECT_EQ(host.find(ui::byText("Source code")).foregroundColor(),
              ui::Color(ui::SystemColor::link).resolve(ui::ColorScheme::light));
}

TEST(LinkTests, AHandlerInTheEnvironmentTakesTheUrlsItKnows) {
    std::vector<std::string> handled;
    ui::OpenURLAction handler{[&](const std::string& url) {
        // rfind from position 0 can match only at the start, so this is a prefix test. Returning
        // false declines the URL and passes it on to the window.
        if (url.rfind("pelyxstudio:", 0) != 0) return false;
        handled.push_back(url);
        return true;
    }};
    // The handler is set on the stack, so both links inherit it.
    ui::TestHost host(ui::VStack({ui::Link("Slider", "pelyxstudio://component/pelyx-slider"),
                                  ui::Link("Site", "https://example.com")})
                          .environment<ui::OpenURLKey>(handler),
                      {.size = {200, 100}});
    host.find(ui::byLabel("Slider")).activate();
    host.find(ui::byLabel("Site")).tap();
    // Together the two checks show that a URL the handler takes is not also opened by the window.
    EXPECT_EQ(handled, std::vector<std::string>{"pelyxstudio://component/pelyx-slider"});
    EXPECT_EQ(host.openedURLs(), std::vector<std::string>{"https://example.com"});
}

}  // namespace
