/*
 * Runs a dbus-daemon for as long as the object lives: the constructor writes its config to a
 * temporary folder and reads back the address it prints, which connect then uses, so isRunning has
 * to be true first.
 */
#pragma once

#include <QDBusConnection>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace host::testing {

// A bus of the test's own, with no services to start, so no real portal can answer.
class PrivateBus {
public:
    PrivateBus() {
        QFile config(folder.filePath("bus.conf"));
        config.open(QIODevice::WriteOnly);
        config.write(
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
            "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">"
            "<busconfig><type>session</type><listen>unix:tmpdir=" +
            QFile::encodeName(folder.path()) +
            "</listen><policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
            "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>");
        config.close();
        daemon.start("dbus-daemon", {"--nofork", "--print-address", "--config-file=" + config.fileName()});
        // If nothing is printed within 5 seconds, the address stays empty.
        if (daemon.waitForReadyRead(5000)) address = QString::fromUtf8(daemon.readLine()).trimmed();
    }
    ~PrivateBus() {
        // Qt keeps connections by name for the whole process, so a name left behind would give a
        // later bus the old connection.
        for (const QString& name : names) QDBusConnection::disconnectFromBus(name);
        daemon.kill();
        daemon.waitForFinished();
    }
    bool isRunning() const { return !address.isEmpty(); }
    QDBusConnection connect(const QString& name) {
        names.append(name);
        return QDBusConnection::connectToBus(address, name);
    }

private:
    QTemporaryDir folder;
    QProcess daemon;
    QString address;
    QStringList names;
};

}  // namespace host::testing
