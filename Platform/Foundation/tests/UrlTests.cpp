#include "Platform/Foundation/Url.h"

#include <gtest/gtest.h>

#include "Platform/Foundation/UrlComponents.h"

namespace {

using fnd::QueryItem;
using fnd::Url;
using fnd::UrlComponents;

Url parsed(const char* text) {
    auto url = Url::parse(text);
    EXPECT_TRUE(url.ok()) << text << ": " << (url.ok() ? "" : url.error().message);
    return url.ok() ? url.value() : Url::fileUrl("/");
}

TEST(UrlTests, TakesAUrlApart) {
    Url url = parsed("https://user:p%40ss@example.com:8443/a%20b/c.json?q=1&x#frag");
    EXPECT_EQ(url.scheme(), "https");
    EXPECT_EQ(url.user(), "user");
    EXPECT_EQ(url.password(), "p@ss");
    EXPECT_EQ(url.host(), "example.com");
    EXPECT_EQ(url.port(), 8443);
    EXPECT_EQ(url.path(), "/a b/c.json");
    EXPECT_EQ(url.percentEncodedPath(), "/a%20b/c.json");
    EXPECT_EQ(url.pathComponents(), (std::vector<std::string>{"/", "a b", "c.json"}));
    EXPECT_EQ(url.lastPathComponent(), "c.json");
    EXPECT_EQ(url.pathExtension(), "json");
    EXPECT_EQ(url.query(), "q=1&x");
    EXPECT_EQ(url.fragment(), "frag");
    EXPECT_EQ(url.absoluteString(), "https://user:p%40ss@example.com:8443/a%20b/c.json?q=1&x#frag");
}

TEST(UrlTests, CustomSchemesAndDeepLinks) {
    Url link = parsed("pelyxstudio://component/pelyx-button");
    EXPECT_EQ(link.scheme(), "pelyxstudio");
    EXPECT_EQ(link.host(), "component");
    EXPECT_EQ(link.pathComponents(), (std::vector<std::string>{"/", "pelyx-button"}));
    EXPECT_EQ(parsed("pelyxstudio://settings").pathComponents(), std::vector<std::string>{});
    EXPECT_EQ(parsed("pelyxstudio://theme/").pathComponents(), std::vector<std::string>{"/"});
    Url mail = parsed("mailto:someone@example.com");
    EXPECT_EQ(mail.host(), std::nullopt);
    EXPECT_EQ(mail.path(), "someone@example.com");
    EXPECT_EQ(parsed("http://[::1]:80/").host(), "::1");
    EXPECT_EQ(parsed("relative/path?x").path(), "relative/path");
}

TEST(UrlTests, RefusesMalformedText) {
    const char* bad[] = {"",
                         "http://exa mple.com",
                         "https://example.com/a b",
                         "http://x/%zz",
                         "http://x/%4",
                         "1http://x",
                         "http://x:99999/",
                         "http://x:8a/",
                         "http://[::1/",
                         "caf\xC3\xA9://x",
                         "http://x/\n",
                         "a:b:c<d>",
                         "http://x/{}",
                         ":no-scheme"};
    for (const char* text : bad) {
        auto url = Url::parse(text);
        EXPECT_FALSE(url.ok()) << text;
        if (!url.ok()) {
            EXPECT_FALSE(url.error().message.empty());
        }
    }
}

TEST(UrlTests, FileUrlsAndPathEditing) {
    Url file = Url::fileUrl("/tmp/my file#1.json");
    EXPECT_EQ(file.absoluteString(), "file:///tmp/my%20file%231.json");
    EXPECT_TRUE(file.isFileUrl());
    EXPECT_EQ(file.filePath(), "/tmp/my file#1.json");
    EXPECT_EQ(Url::fileUrl("/tmp/data", true).absoluteString(), "file:///tmp/data/");
    EXPECT_TRUE(Url::fileUrl("/tmp/data", true).hasDirectoryPath());

    Url folder = Url::fileUrl("/data", true);
    Url themes = folder.appendingPathComponent("themes").appendingPathExtension("json");
    EXPECT_EQ(themes.filePath(), "/data/themes.json");
    EXPECT_EQ(themes.deletingPathExtension().filePath(), "/data/themes");
    EXPECT_EQ(themes.deletingLastPathComponent().absoluteString(), "file:///data/");
    EXPECT_EQ(parsed("https://x.org").appendingPathComponent("a b").absoluteString(), "https://x.org/a%20b");
    EXPECT_EQ(parsed("https://x.org/a?q=1").appendingPathComponent("b").absoluteString(), "https://x.org/a/b?q=1");
    EXPECT_FALSE(parsed("https://x.org").isFileUrl());
    EXPECT_EQ(parsed("https://x.org").filePath(), std::nullopt);
}

TEST(UrlComponentsTests, ReadsDecodedPartsAndOrderedQueryItems) {
    auto components = UrlComponents::parse("app://open/doc%20one?b=2&a=x%26y&flag&a=&c=1+1");
    ASSERT_TRUE(components.ok());
    EXPECT_EQ(components->host, "open");
    EXPECT_EQ(components->path, "/doc one");
    ASSERT_TRUE(components->queryItems.has_value());
    EXPECT_EQ(*components->queryItems,
              (std::vector<QueryItem>{{"b", "2"}, {"a", "x&y"}, {"flag", std::nullopt}, {"a", ""}, {"c", "1+1"}}));
    EXPECT_EQ(UrlComponents::parse("app://x")->queryItems, std::nullopt);
    EXPECT_EQ(UrlComponents::parse("app://x?")->queryItems, std::vector<QueryItem>{});
    EXPECT_FALSE(UrlComponents::parse("not a url").ok());
}

TEST(UrlComponentsTests, BuildsUrlsEncodingWhatNeedsIt) {
    UrlComponents components;
    components.scheme = "https";
    components.host = "example.com";
    components.path = "/a b/\u00e9";
    components.queryItems = std::vector<QueryItem>{{"q", "x&y=z+1"}, {"empty", std::nullopt}};
    components.fragment = "top part";
    auto url = components.url();
    ASSERT_TRUE(url.ok()) << url.error().message;
    EXPECT_EQ(url->absoluteString(), "https://example.com/a%20b/%C3%A9?q=x%26y%3Dz%2B1&empty#top%20part");
    // Round trip: the parts read back as they were set.
    UrlComponents back(url.value());
    EXPECT_EQ(back.path, components.path);
    EXPECT_EQ(back.queryItems, components.queryItems);
    EXPECT_EQ(back.fragment, components.fragment);
}

TEST(UrlComponentsTests, RefusesPartsThatCannotFormAUrl) {
    UrlComponents badScheme;
    badScheme.scheme = "1x";
    EXPECT_FALSE(badScheme.url().ok());
    UrlComponents badPort;
    badPort.host = "x";
    badPort.port = 70000;
    EXPECT_FALSE(badPort.url().ok());
    UrlComponents relativeAfterHost;
    relativeAfterHost.host = "x";
    relativeAfterHost.path = "relative";
    EXPECT_FALSE(relativeAfterHost.url().ok());
    UrlComponents slashesWithoutHost;
    slashesWithoutHost.path = "//x";
    EXPECT_FALSE(slashesWithoutHost.url().ok());
    EXPECT_EQ(slashesWithoutHost.string(), "");
    UrlComponents colonPath;
    colonPath.path = "a:b/c";
    EXPECT_EQ(colonPath.string(), "a%3Ab/c");
}

TEST(UrlComponentsTests, PercentCoding) {
    EXPECT_EQ(fnd::percentEncoded("a b/\u00e9~"), "a%20b%2F%C3%A9~");
    EXPECT_EQ(fnd::percentEncoded("a b/c", "/"), "a%20b/c");
    EXPECT_EQ(fnd::percentDecoded("a%20b%2fc"), "a b/c");
    EXPECT_EQ(fnd::percentDecoded("100%"), std::nullopt);
    EXPECT_EQ(fnd::percentDecoded("%FF"), std::nullopt);  // not UTF-8
}

}  // namespace
