#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "Platform/UI/Color.h"

class QEvent;

namespace host {

// The colour scheme the desktop prefers, light or dark, and its changes while the program runs.
// The XDG desktop portal's appearance setting says it on desktops that have one, whatever
// toolkit draws them; without a portal, or with no preference set there, the application
// palette stands in for it. Main thread only.
class DesktopColorScheme : public QObject {
    Q_OBJECT

public:
    // The portal's "color-scheme" value (0 no preference, 1 dark, 2 light), or none when the
    // desktop has no portal or the portal no such setting.
    using PortalPreference = std::optional<uint>;

    // The scheme a portal preference says, else the palette's: dark when its window colour's
    // lightness (0 black to 1 white) is under half.
    static ui::ColorScheme decide(PortalPreference preference, double windowLightness);

    // Reads the portal on `bus` once, waiting on it briefly so that the first frame already
    // shows the desktop's scheme, then follows the portal's and the palette's changes, calling
    // `changed` each time the scheme they decide changes.
    DesktopColorScheme(QDBusConnection bus, std::function<void(ui::ColorScheme)> changed);
    ~DesktopColorScheme() override;

    ui::ColorScheme scheme() const;

    // The portal changed one of its settings (its SettingChanged signal).
    Q_SLOT void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Reads the desktop's choice again (the portal, the application palette or the platform
    // theme changed) and tells the listener when it differs.
    void decideAgain();

    QDBusConnection bus;
    std::function<void(ui::ColorScheme)> changed;
    PortalPreference portalPreference;
    ui::ColorScheme current = ui::ColorScheme::light;
};

}  // namespace host
