#pragma once

#include <QProxyStyle>

namespace host {

// The platform's style with the icons that Qt's widgets ask for when they are made, but show
// only now and then, read from their files when first drawn rather than when asked for.
//
// Every menu bar makes an overflow button at once, and its icon is a picture file: reading one
// loads every image-format library Qt has (each is asked whether it reads the format), some
// milliseconds of a cold start, for a button shown only when a window is too narrow for its
// menus. Deferred, an icon draws and measures exactly as the platform's own (it is the
// platform's own, made on first use). Main thread only, as every style.
class DeferredIconStyle final : public QProxyStyle {
public:
    // Over `base`, which it owns and which answers everything else.
    explicit DeferredIconStyle(QStyle* base);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    // Makes the application's style (the platform's, or the one a `-style` argument chose) the
    // base of one and installs that. Call once the application exists, before its first widget.
    static void install();
};

}  // namespace host
