#include "Platform/Host/internal/DesktopColorScheme.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QEvent>
#include <QGuiApplication>
#include <QMetaType>
#include <QPalette>
#include <QVariant>

#include "Platform/Host/internal/DesktopPortal.h"

namespace host {
namespace {

const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");
// Long enough for a running portal to answer, short enough that a stuck one does not hold up
// the first window for long.
constexpr int portalReadTimeout = 1000;

// The value inside however many variants carry it: ReadOne sends the setting in one, the older
// Read in a variant within a variant.
QVariant unwrapped(QVariant value) {
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    return value;
}

DesktopColorScheme::PortalPreference preferenceIn(const QVariant& value) {
    bool isNumber = false;
    const uint preference = unwrapped(value).toUInt(&isNumber);
    if (!isNumber) return std::nullopt;
    return preference;
}

// The setting as the portal holds it now; portals older than ReadOne answer Read.
DesktopColorScheme::PortalPreference readPortal(QDBusConnection& bus) {
    if (!bus.isConnected()) return std::nullopt;
    for (const char* method : {"ReadOne", "Read"}) {
        QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, method);
        call << appearanceGroup << colorSchemeKey;
        const QDBusMessage reply = bus.call(call, QDBus::Block, portalReadTimeout);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            return preferenceIn(reply.arguments().constFirst());
        // No portal at all, or one without the setting: the older method will not know it either.
        if (reply.errorName() != QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod")) return std::nullopt;
    }
    return std::nullopt;
}

double paletteWindowLightness() { return QGuiApplication::palette().color(QPalette::Window).lightnessF(); }

}  // namespace

ui::ColorScheme DesktopColorScheme::decide(PortalPreference preference, double windowLightness) {
    if (preference == 1u) return ui::ColorScheme::dark;
    if (preference == 2u) return ui::ColorScheme::light;
    return windowLightness < 0.5 ? ui::ColorScheme::dark : ui::ColorScheme::light;
}

DesktopColorScheme::DesktopColorScheme(QDBusConnection portalBus, std::function<void(ui::ColorScheme)> onChange)
    : bus(std::move(portalBus)), changed(std::move(onChange)), portalPreference(readPortal(bus)) {
    current = decide(portalPreference, paletteWindowLightness());
    if (bus.isConnected())
        bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                    SLOT(settingChanged(QString, QString, QDBusVariant)));
    QCoreApplication::instance()->installEventFilter(this);
}

DesktopColorScheme::~DesktopColorScheme() {
    if (bus.isConnected())
        bus.disconnect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                       SLOT(settingChanged(QString, QString, QDBusVariant)));
}

ui::ColorScheme DesktopColorScheme::scheme() const { return current; }

void DesktopColorScheme::settingChanged(const QString& group, const QString& key, const QDBusVariant& value) {
    if (group != appearanceGroup || key != colorSchemeKey) return;
    portalPreference = preferenceIn(QVariant::fromValue(value));
    decideAgain();
}

bool DesktopColorScheme::eventFilter(QObject* watched, QEvent* event) {
    // Every widget hears of a palette change after the application does: once is enough.
    const bool isApplicationPalette =
        event->type() == QEvent::ApplicationPaletteChange && watched == QCoreApplication::instance();
    if (isApplicationPalette || event->type() == QEvent::ThemeChange) decideAgain();
    return false;
}

void DesktopColorScheme::decideAgain() {
    const ui::ColorScheme decided = decide(portalPreference, paletteWindowLightness());
    if (decided == current) return;
    current = decided;
    if (changed) changed(decided);
}

}  // namespace host
