/*
 * Checks that the fonts the interface asks for are the ones Qt really finds. After load(),
 * families and extreme weights are looked up through Qt's own font matching, while
 * missingFamilies() is given a folder and its messages are compared directly. The tests pass only
 * on a machine where the listed font packages are installed.
 */
#include "Platform/Render/FontLibrary.h"

#include <QFont>
#include <QFontInfo>
#include <QString>
#include <filesystem>

#include <gtest/gtest.h>

namespace {

using render::FontLibrary;

TEST(FontLibrary, LoadsEveryFamilyFromItsPackage) {
    const auto& messages = FontLibrary::load();
    // The message is streamed only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(messages.empty()) << messages.front();
    for (std::string_view family : {FontLibrary::systemFamily, FontLibrary::monospacedFamily, FontLibrary::serifFamily,
                                    FontLibrary::fallbackFamily, FontLibrary::symbolFamily,
                                    FontLibrary::ideographFamily, FontLibrary::emojiFamily}) {
        const QFont font(QString::fromUtf8(family.data(), qsizetype(family.size())));
        // QFontInfo describes the font Qt matched, not the one requested, so a silent substitute
        // shows up here as another name.
        EXPECT_EQ(QFontInfo(font).family().toStdString(), family);
    }
}

TEST(FontLibrary, HeavyWeightsResolveToTheirOwnFaces) {
    FontLibrary::load();
    QFont font(QStringLiteral("Inter"));
    font.setWeight(QFont::Black);
    EXPECT_EQ(QFontInfo(font).weight(), QFont::Black);
    font.setWeight(QFont::Thin);
    EXPECT_EQ(QFontInfo(font).weight(), QFont::Thin);
}

TEST(FontLibrary, NamesThePackageOfEachMissingFamily) {
    const auto empty = std::filesystem::temp_directory_path() / "pelyx-no-fonts";
    const auto messages = FontLibrary::missingFamilies(empty.string());
    const std::vector<std::string> expected = {
        "Missing font Inter: install the Debian package fonts-inter",
        "Missing font JetBrains Mono: install the Debian package fonts-jetbrains-mono",
        "Missing font DejaVu Sans: install the Debian package fonts-dejavu-core",
        "Missing font DejaVu Serif: install the Debian package fonts-dejavu-core",
        "Missing font Material Icons: install the Debian package fonts-material-design-icons-iconfont",
        "Missing font WenQuanYi Micro Hei: install the Debian package fonts-wqy-microhei",
        "Missing font Noto Color Emoji: install the Debian package fonts-noto-color-emoji",
    };
    // Whole lists are compared, so order counts, and a package that serves two families is named
    // once for each, as fonts-dejavu-core is.
    EXPECT_EQ(messages, expected);
    EXPECT_TRUE(FontLibrary::missingFamilies("/usr/share/fonts").empty());
}

}  // namespace
