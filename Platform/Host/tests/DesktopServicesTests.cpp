/*
 * Checks the small static helpers between the program and the desktop: plain text on the
 * clipboard, which links may be opened, and the filter text for file dialogs.
 */
#include "Platform/Host/internal/DesktopServices.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

#include "Platform/Host/tests/HostTestSupport.h"

namespace {

using host::DesktopServices;

TEST(DesktopServices, ClipboardTextReplacesEverythingItHeld) {
    host::testing::ensureApplication();
    auto* rich = new QMimeData;
    // Two formats are put there, so that HTML surviving the plain text would be noticed. The
    // clipboard owns the data from setMimeData on.
    rich->setHtml("<b>old</b>");
    rich->setText("old");
    QGuiApplication::clipboard()->setMimeData(rich);
    DesktopServices::setClipboardText("let x = \"é\"\n");
    EXPECT_EQ(DesktopServices::clipboardText(), "let x = \"é\"\n");
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasHtml());
}

TEST(DesktopServices, OpensOnlyWebLinks) {
    host::testing::ensureApplication();
    struct Case {
        const char* url;
        bool isOpenable;
    };
    const Case cases[] = {
        {"https://example.com/docs?a=1", true},
        {"HTTP://example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"pelyxstudio://component/pelyx-button", false},
        {"https://", false},
        {"not a url", false},
        {"", false},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ(DesktopServices::isOpenableUrl(testCase.url), testCase.isOpenable) << testCase.url;
    }
    // openUrl applies the same rule itself and reports the refusal.
    EXPECT_FALSE(DesktopServices::openUrl("file:///etc/passwd"));
}

TEST(DesktopServices, FiltersDialogsByExtension) {
    EXPECT_EQ(DesktopServices::filterFor({"json"}), "Files (*.json)");
    EXPECT_EQ(DesktopServices::filterFor({"swift", "txt"}), "Files (*.swift *.txt)");
    EXPECT_EQ(DesktopServices::filterFor({}), "All files (*)");
}

}  // namespace
