#include "Platform/Host/internal/DeferredIconStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <functional>
#include <optional>

namespace host {
namespace {

// Stands for an icon made on first use; the icon's own engine answers everything once made.
class DeferredIconEngine final : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make) : make(std::move(make)) {}

    // As a pixmap engine paints: the icon's own paint would fit the rect, already fitted, again.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const QPaintDevice* device = painter->device();
        const qreal ratio = device != nullptr ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }
    // At a ratio of one the icon hands its engine's pixmap through unchanged.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return made().pixmap(size, 1.0, mode, state);
    }
    // A pixmap engine's pixmaps are its sizes scaled to fit, so the pixmap's size is the size it
    // would answer (the icon's own answer would scale by the screen's ratio a second time).
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pixmap(size, mode, state).size();
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return made().availableSizes(mode, state);
    }
    // The styles' standard icons are never empty; answering without making it keeps it deferred.
    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new DeferredIconEngine(make); }

private:
    QIcon& made() {
        if (!icon) {
            icon = make();
        }
        return *icon;
    }

    std::function<QIcon()> make;
    std::optional<QIcon> icon;
};

// Made by every menu bar and tool bar, drawn only when their items overflow.
bool isDeferred(QStyle::StandardPixmap icon) {
    return icon == QStyle::SP_ToolBarHorizontalExtensionButton || icon == QStyle::SP_ToolBarVerticalExtensionButton;
}

}  // namespace

DeferredIconStyle::DeferredIconStyle(QStyle* base) : QProxyStyle(base) {}

QIcon DeferredIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    // An option may be gone by first use; only requests without one wait. The widget only says
    // whose icon it is: these icons are the same for every widget, so it is not kept.
    if (!isDeferred(icon) || option != nullptr) {
        return QProxyStyle::standardIcon(icon, option, widget);
    }
    const QStyle* base = baseStyle();
    return QIcon(new DeferredIconEngine([base, icon] { return base->standardIcon(icon); }));
}

void DeferredIconStyle::install() {
    if (dynamic_cast<DeferredIconStyle*>(QApplication::style()) == nullptr) {
        QApplication::setStyle(new DeferredIconStyle(QApplication::style()));
    }
}

}  // namespace host
