// Which links the studio takes as its own deep links and which it lets the desktop open.

#include "PelyxStudioKit/Views/Root/StudioLinks.h"

#include <gtest/gtest.h>

namespace {

TEST(StudioLinksTests, OnlyThePelyxStudioSchemeIsADeepLink) {
    EXPECT_TRUE(StudioLinks::isDeepLink("pelyxstudio://component/pelyx-button"));
    EXPECT_TRUE(StudioLinks::isDeepLink("PelyxStudio://section/themes"));
    for (const char* other :
         {"https://pelyx.dev", "pelyxstudios://x", "-studioComponent", "pelyx-button", "file:///tmp/x", ""})
        EXPECT_FALSE(StudioLinks::isDeepLink(other)) << other;
}

TEST(StudioLinksTests, OnlyHttpAndHttpsLinksWithAHostAreOpened) {
    for (const char* web : {"https://docs.pelyx.dev/pelyxkit", "http://example.org/a?b#c", "HTTPS://EXAMPLE.ORG"})
        EXPECT_TRUE(StudioLinks::isWebLink(web)) << web;
    for (const char* other : {"file:///etc/passwd", "javascript:alert(1)", "pelyxstudio://section/home", "https://",
                              "mailto:a@b.c", "ftp://example.org", "docs.pelyx.dev"})
        EXPECT_FALSE(StudioLinks::isWebLink(other)) << other;

    std::vector<std::string> opened;
    // The wrapped handler captures the list by reference, so the list has to outlive the action.
    // Recording the calls shows which links get past the filter.
    const ui::OpenURLAction open = StudioLinks::webLinksOnly([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    EXPECT_TRUE(open("file:///etc/passwd"));  // swallowed: nothing else may open it
    EXPECT_TRUE(open("https://docs.pelyx.dev"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://docs.pelyx.dev"});
}

TEST(StudioLinksTests, DeepLinksAreSplitFromTheLaunchOptions) {
    // The link sits between two options, so the test shows that taking it out leaves the other
    // arguments in their order, with the program path first. The web link stays among the launch
    // arguments, as only deep links are pulled out.
    const auto split = StudioLinks::split({"/usr/bin/PelyxStudio", "-studioTab", "pelyxstudio://section/themes",
                                           "-studioSection", "catalog", "https://example.org"});
    EXPECT_EQ(split.deepLinks, std::vector<std::string>{"pelyxstudio://section/themes"});
    EXPECT_EQ(split.launchArguments, (std::vector<std::string>{"/usr/bin/PelyxStudio", "-studioTab", "-studioSection",
                                                               "catalog", "https://example.org"}));
}

}  // namespace
