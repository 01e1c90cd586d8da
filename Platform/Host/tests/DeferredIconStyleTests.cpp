/*
 * Checks that a style can hand out the toolbar overflow icons at once yet have the base style
 * build them only when they are first drawn, and that nobody can tell the difference. One test
 * counts the requests that reach the base style through a counting subclass. The other takes the
 * same icon from the deferring style and from its base, then compares sizes and pixels across
 * modes, sides and a doubled pixel ratio.
 */
#include "Platform/Host/internal/DeferredIconStyle.h"

#include <QImage>
#include <QPainter>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include "Platform/Host/tests/HostTestSupport.h"

namespace {

// The platform's style, counting the icons it is asked to make.
class CountingStyle final : public QProxyStyle {
public:
    CountingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
        ++made;
        return QProxyStyle::standardIcon(icon, option, widget);
    }
    // Mutable because standardIcon is const in QStyle and still has to count.
    mutable int made = 0;
};

QImage painted(const QIcon& icon, const QRect& rect, QIcon::Mode mode) {
    // QRect's bottomRight is the last pixel inside, so three clear pixels remain past the right
    // and bottom edges: a 21 by 16 rect at (3, 2) ends at (23, 17) and gets a 27 by 21 image.
    // Drawing that strays just outside the rect therefore shows in the comparison too.
    QImage image(rect.bottomRight().x() + 4, rect.bottomRight().y() + 4, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, rect, Qt::AlignCenter, mode);
    return image;
}

TEST(DeferredIconStyleTests, OverflowIconsAreMadeOnlyWhenFirstDrawn) {
    host::testing::ensureApplication();
    auto* base = new CountingStyle;
    host::DeferredIconStyle style(base);
    const QIcon icon = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    // Copying the icon and asking whether it is null must not build it, so the count is still 0
    // after both.
    const QIcon copy = icon;
    EXPECT_FALSE(copy.isNull());
    EXPECT_EQ(base->made, 0);
    EXPECT_FALSE(icon.pixmap(QSize(16, 16)).isNull());
    EXPECT_EQ(base->made, 1);
    // Icons other than the overflow buttons', and those asked for with an option, come at once.
    style.standardIcon(QStyle::SP_DialogOkButton);
    EXPECT_EQ(base->made, 2);
}

TEST(DeferredIconStyleTests, OverflowIconsMeasureAndDrawAsThePlatformsOwn) {
    host::testing::ensureApplication();
    host::DeferredIconStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    // Both icons come from this one base style, so a mismatch can only stem from the deferral.
    QStyle* platform = style.baseStyle();
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon deferred = style.standardIcon(which);
        const QIcon own = platform->standardIcon(which);
        EXPECT_EQ(deferred.availableSizes(), own.availableSizes());
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
            for (const int side : {6, 8, 12, 16, 24, 32, 48}) {
                SCOPED_TRACE(testing::Message()
                             << "icon " << int(which) << ", mode " << int(mode) << ", side " << side);
                const QSize size(side, side);
                EXPECT_EQ(deferred.actualSize(size, mode), own.actualSize(size, mode));
                EXPECT_EQ(deferred.pixmap(size, mode).toImage(), own.pixmap(size, mode).toImage());
                EXPECT_EQ(deferred.pixmap(size, 2.0, mode).toImage(), own.pixmap(size, 2.0, mode).toImage());
                // Wider than tall, so the icon is fitted and placed within it.
                const QRect rect(3, 2, side + 5, side);
                EXPECT_EQ(painted(deferred, rect, mode), painted(own, rect, mode));
            }
        }
    }
}

}  // namespace
