#pragma once

#include <QString>

namespace host {

// Where the XDG desktop portal answers on the session bus: one object for all its interfaces.
inline const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
inline const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");

}  // namespace host
