// File dialogs open in the user's documents folder and are the desktop's own where the desktop
// offers them through its portal: a stand-in portal on a private bus answers here, as the
// desktop would, and with no portal the built-in dialog shows instead.

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include <gtest/gtest.h>

#include "Platform/Host/internal/DesktopServices.h"
#include "Platform/Host/internal/PortalFileChooser.h"
#include "Platform/Host/tests/HostTestSupport.h"
#include "Platform/Host/tests/PrivateBus.h"

namespace {

using host::testing::PrivateBus;

// The desktop's portal as far as file dialogs go: it records what it was asked and answers at
// once with `response` and `uris`.
class StandInPortal : public QDBusVirtualObject {
public:
    // 0 means the user chose and 1 that the dialog was cancelled, in which case `uris` must be
    // ignored.
    uint response = 0;
    QStringList uris;
    QString method;
    QString parentWindow;
    QString title;
    QVariantMap options;

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        // Property reads are answered with 4 whichever property is asked for. They return before
        // the recording below, so `method` holds the dialog call and not a query made ahead of it.
        if (message.interface() == "org.freedesktop.DBus.Properties") {
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(uint(4)))));
            return true;
        }
        method = message.member();
        parentWindow = message.arguments().value(0).toString();
        title = message.arguments().value(1).toString();
        // A nested map arrives from the bus as a QDBusArgument, still to be unpacked, so a plain
        // toMap would not do.
        options = qdbus_cast<QVariantMap>(message.arguments().value(2));
        // The request path is made from the caller's unique bus name without its colon and with
        // dots as underscores, followed by the caller's token: ":1.42" with the token "t" gives
        // ".../request/1_42/t". The client can work out the same path before it calls.
        QString sender = message.service().mid(1);
        sender.replace('.', '_');
        const QString request =
            "/org/freedesktop/portal/desktop/request/" + sender + "/" + options.value("handle_token").toString();
        connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
        QDBusMessage answer = QDBusMessage::createSignal(request, "org.freedesktop.portal.Request", "Response");
        answer << response << QVariantMap{{"uris", uris}};
        // The answer follows right behind the reply, so a client that subscribes only after
        // reading the reply may miss it.
        connection.send(answer);
        return true;
    }
};

class FileDialogTests : public ::testing::Test {
protected:
    void SetUp() override {
        host::testing::ensureApplication();
        if (!bus.isRunning()) GTEST_SKIP() << "dbus-daemon is not installed";
    }
    // Puts the stand-in portal on the bus, as a desktop session has its portal.
    void startPortal() {
        QDBusConnection connection = bus.connect("portal");
        // The object comes before the name, so whoever finds the service can already call it.
        connection.registerVirtualObject("/org/freedesktop/portal/desktop", &portal);
        connection.registerService("org.freedesktop.portal.Desktop");
    }
    // Asks for a dialog from the studio's side of the bus and waits for its outcome.
    void present(const ui::FileDialogRequest& request, const std::string& directory = "/srv/documents") {
        host::PortalFileChooser::present(
            bus.connect("studio"), request, directory, "x11:2a",
            [this](std::vector<std::string> paths) { chosen = paths; }, [this] { wasUnavailable = true; });
        // Either callback ends the wait: a list of paths, possibly empty, or word that no portal
        // is there.
        EXPECT_TRUE(QTest::qWaitFor([this] { return chosen.has_value() || wasUnavailable; }, 5000));
    }

    PrivateBus bus;
    StandInPortal portal;
    // Without a value until the dialog reports back. An empty list is an outcome of its own, a
    // cancelled dialog.
    std::optional<std::vector<std::string>> chosen;
    bool wasUnavailable = false;
};

TEST_F(FileDialogTests, ThePortalOpensInTheGivenFolderFilteredByExtension) {
    startPortal();
    portal.uris = {"file:///srv/documents/Ocean%20theme.json"};
    present({.kind = ui::FileDialogRequest::Kind::open, .title = "Import a theme", .allowedExtensions = {"json"}});
    // The %20 of the URI has become a space, so callers receive plain paths and not URIs.
    EXPECT_EQ(chosen, (std::vector<std::string>{"/srv/documents/Ocean theme.json"}));
    EXPECT_FALSE(wasUnavailable);
    EXPECT_EQ(portal.method, "OpenFile");
    EXPECT_EQ(portal.title, "Import a theme");
    EXPECT_EQ(portal.parentWindow, "x11:2a");
    // The folder travels as bytes with a closing zero: "/srv/documents" has 14 characters, so the
    // expected array is 15 long. The length is given because the constructor would otherwise stop
    // at the zero.
    EXPECT_EQ(portal.options.value("current_folder").toByteArray(), QByteArray("/srv/documents\0", 15));
    // An array of filters, each a label with its own array of number and pattern pairs. Only the
    // shape is checked here, not the patterns.
    EXPECT_EQ(portal.options.value("filters").value<QDBusArgument>().currentSignature(), "a(sa(us))");
    EXPECT_FALSE(portal.options.value("multiple").toBool());
}

TEST_F(FileDialogTests, ThePortalSavesUnderTheSuggestedNameWithItsExtension) {
    startPortal();
    // The answer has no extension, as when the user types a bare name, so the one in the result
    // must have been added afterwards.
    portal.uris = {"file:///srv/documents/Composition"};
    present({.kind = ui::FileDialogRequest::Kind::save,
             .title = "Save",
             .allowedExtensions = {"swift"},
             .suggestedName = "Composition"});
    EXPECT_EQ(portal.method, "SaveFile");
    EXPECT_EQ(portal.options.value("current_name").toString(), "Composition.swift");
    EXPECT_EQ(chosen, (std::vector<std::string>{"/srv/documents/Composition.swift"}))
        << "the extension the user left out";
}

TEST_F(FileDialogTests, ACancelledPortalDialogChoosesNothing) {
    startPortal();
    portal.response = 1;
    // A file is named despite the cancellation, to show that the response code decides and not the
    // list.
    portal.uris = {"file:///srv/documents/ignored.json"};
    present({.kind = ui::FileDialogRequest::Kind::open, .allowedExtensions = {"json"}});
    EXPECT_EQ(chosen, std::vector<std::string>());
    EXPECT_FALSE(wasUnavailable);
}

TEST_F(FileDialogTests, WithoutAPortalTheBuiltInDialogOpensInTheDocumentsFolder) {
    // startPortal was not called, so nobody owns the portal's name on this bus.
    present({.kind = ui::FileDialogRequest::Kind::open});
    EXPECT_TRUE(wasUnavailable);
    EXPECT_FALSE(chosen.has_value());

    std::optional<std::vector<std::string>> shown;
    host::DesktopServices::presentFileDialog(
        nullptr, {.kind = ui::FileDialogRequest::Kind::open, .allowedExtensions = {"json"}},
        [&shown](std::vector<std::string> paths) { shown = paths; }, bus.connect("window"));
    QFileDialog* dialog = nullptr;
    // The built-in dialog may appear only once the portal has proved absent, so the top-level
    // widgets are searched again and again while events run.
    EXPECT_TRUE(QTest::qWaitFor(
        [&dialog] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* found = qobject_cast<QFileDialog*>(widget); found != nullptr && found->isVisible())
                    dialog = found;
            return dialog != nullptr;
        },
        5000));
    // An assertion and not an expectation, because the lines below dereference the dialog.
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(QDir(dialog->directory()).absolutePath().toStdString(), host::DesktopServices::defaultDirectory());
    // Rejecting it reports an empty list, the same outcome as a cancelled portal dialog.
    dialog->reject();
    EXPECT_EQ(shown, std::vector<std::string>());
}

// The desktop's user directories name the documents folder; a home without one opens at home.
TEST(FileDialogFolder, IsTheUsersDocumentsFolderElseHome) {
    host::testing::ensureApplication();
    QTemporaryDir home;
    // The environment belongs to the whole process, so both variables are kept and put back at the
    // end for later tests.
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(".config")));
    QDir(home.path()).mkpath(".config");
    QFile names(home.filePath(".config/user-dirs.dirs"));
    names.open(QIODevice::WriteOnly);
    // The folder is written relative to $HOME, so finding it also depends on the HOME set above.
    names.write("XDG_DOCUMENTS_DIR=\"$HOME/Papiers\"\n");
    names.close();

    EXPECT_EQ(host::DesktopServices::defaultDirectory(), home.path().toStdString()) << "no such folder yet";
    QDir(home.path()).mkdir("Papiers");
    EXPECT_EQ(host::DesktopServices::defaultDirectory(), home.filePath("Papiers").toStdString());

    qputenv("HOME", savedHome);
    // qgetenv gives a null array for an unset variable. It is unset again then, since an empty
    // value is not the same as none.
    if (savedConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", savedConfig);
}

}  // namespace
