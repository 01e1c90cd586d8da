#include "Platform/Host/internal/PortalFileChooser.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QUrl>
#include <QVariantMap>

#include "Platform/Host/internal/DesktopPortal.h"
#include "Platform/Host/internal/QtText.h"

namespace host {
namespace {

const QString chooserInterface = QStringLiteral("org.freedesktop.portal.FileChooser");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");

// A file chooser filter: a name and its patterns, each a kind (0 a glob, 1 a MIME type) and
// its text, marshalled as the portal's (sa(us)).
struct FilterPattern {
    uint kind = 0;
    QString text;
};
struct FileFilter {
    QString name;
    QList<FilterPattern> patterns;
};

QDBusArgument& operator<<(QDBusArgument& argument, const FilterPattern& pattern) {
    argument.beginStructure();
    argument << pattern.kind << pattern.text;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, FilterPattern& pattern) {
    argument.beginStructure();
    argument >> pattern.kind >> pattern.text;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const FileFilter& filter) {
    argument.beginStructure();
    argument << filter.name << filter.patterns;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, FileFilter& filter) {
    argument.beginStructure();
    argument >> filter.name >> filter.patterns;
    argument.endStructure();
    return argument;
}

}  // namespace
}  // namespace host

Q_DECLARE_METATYPE(host::FilterPattern)
Q_DECLARE_METATYPE(host::FileFilter)

namespace host {
namespace {

void registerFilterTypes() {
    static const bool registered = [] {
        qDBusRegisterMetaType<FilterPattern>();
        qDBusRegisterMetaType<QList<FilterPattern>>();
        qDBusRegisterMetaType<FileFilter>();
        qDBusRegisterMetaType<QList<FileFilter>>();
        return true;
    }();
    (void)registered;
}

// The portal's options for a request: where it opens, what it offers, and the token that names
// the request object it answers on.
QVariantMap optionsFor(const ui::FileDialogRequest& request, const std::string& directory, const QString& token) {
    QVariantMap options{{"handle_token", token}, {"modal", true}};
    if (!directory.empty()) {
        QByteArray folder = QFile::encodeName(textOf(directory));
        folder.append('\0');  // the portal takes a NUL-terminated file name
        options.insert("current_folder", folder);
    }
    if (!request.allowedExtensions.empty()) {
        FileFilter filter;
        QStringList globs;
        for (const std::string& extension : request.allowedExtensions) {
            filter.patterns.append({0, "*." + textOf(extension)});
            globs.append("*." + textOf(extension));
        }
        filter.name = "Files (" + globs.join(' ') + ")";
        options.insert("filters", QVariant::fromValue(QList<FileFilter>{filter}));
        options.insert("current_filter", QVariant::fromValue(filter));
    }
    if (request.kind == ui::FileDialogRequest::Kind::save) {
        QString name = textOf(request.suggestedName);
        if (!name.isEmpty() && !request.allowedExtensions.empty())
            name += "." + textOf(request.allowedExtensions.front());
        if (!name.isEmpty()) options.insert("current_name", name);
    } else {
        options.insert("multiple", request.allowsMultipleSelection);
    }
    return options;
}

// The object a request answers on: the portal names it after the caller's unique bus name
// (without its colon, dots as underscores) and the token.
QString requestPathFor(const QDBusConnection& bus, const QString& token) {
    QString sender = bus.baseService().mid(1);
    sender.replace('.', '_');
    return portalPath + "/request/" + sender + "/" + token;
}

}  // namespace

// One dialog asked of the portal, from the call to its answer; deletes itself when answered.
class PortalRequest : public QObject {
    Q_OBJECT

public:
    PortalRequest(QDBusConnection bus, ui::FileDialogRequest request, PortalFileChooser::Completion completion,
                  std::function<void()> unavailable)
        : bus(std::move(bus)),
          request(std::move(request)),
          completion(std::move(completion)),
          unavailable(std::move(unavailable)) {}

    // The file chooser's version says the portal is there with a back end that shows dialogs;
    // asking for it starts a portal the bus can activate.
    void begin(const std::string& directory, const QString& parentWindow) {
        QDBusMessage version =
            QDBusMessage::createMethodCall(portalService, portalPath, "org.freedesktop.DBus.Properties", "Get");
        version << chooserInterface << QStringLiteral("version");
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(version), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this, directory, parentWindow](QDBusPendingCallWatcher* finished) {
                    finished->deleteLater();
                    const QDBusPendingReply<QDBusVariant> reply = *finished;
                    if (reply.isError() || reply.value().variant().toUInt() == 0) {
                        giveUp();
                        return;
                    }
                    ask(directory, parentWindow);
                });
    }

public slots:
    void respond(uint response, const QVariantMap& results) {
        if (isAnswered) return;
        isAnswered = true;
        stopListening();
        std::vector<std::string> paths;
        // 0 is a choice; 1 a cancel, 2 a dialog that ended otherwise.
        if (response == 0) {
            for (const QString& uri : results.value("uris").toStringList()) {
                QString path = QUrl(uri).toLocalFile();
                if (path.isEmpty()) continue;
                if (request.kind == ui::FileDialogRequest::Kind::save && !request.allowedExtensions.empty() &&
                    QFileInfo(path).suffix().isEmpty())
                    path += "." + textOf(request.allowedExtensions.front());
                paths.push_back(path.toStdString());
            }
        }
        completion(std::move(paths));
        deleteLater();
    }

private:
    void ask(const std::string& directory, const QString& parentWindow) {
        static unsigned requests = 0;
        const QString token = QStringLiteral("pelyx%1").arg(++requests);
        // Listening before asking: the answer may come before the reply that names the request.
        listen(requestPathFor(bus, token));
        const bool isSave = request.kind == ui::FileDialogRequest::Kind::save;
        QDBusMessage call =
            QDBusMessage::createMethodCall(portalService, portalPath, chooserInterface,
                                           isSave ? QStringLiteral("SaveFile") : QStringLiteral("OpenFile"));
        call << parentWindow << textOf(request.title) << optionsFor(request, directory, token);
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
            finished->deleteLater();
            const QDBusPendingReply<QDBusObjectPath> reply = *finished;
            if (reply.isError()) {
                giveUp();
            } else if (!listened.contains(reply.value().path())) {
                listen(reply.value().path());  // a portal that names requests its own way
            }
        });
    }
    void giveUp() {
        stopListening();
        isAnswered = true;
        unavailable();
        deleteLater();
    }
    void listen(const QString& path) {
        if (bus.connect(portalService, path, requestInterface, "Response", this, SLOT(respond(uint, QVariantMap))))
            listened.append(path);
    }
    void stopListening() {
        for (const QString& path : listened)
            bus.disconnect(portalService, path, requestInterface, "Response", this, SLOT(respond(uint, QVariantMap)));
        listened.clear();
    }

    QDBusConnection bus;
    ui::FileDialogRequest request;
    PortalFileChooser::Completion completion;
    std::function<void()> unavailable;
    QStringList listened;
    bool isAnswered = false;
};

void PortalFileChooser::present(QDBusConnection bus, const ui::FileDialogRequest& request, const std::string& directory,
                                const QString& parentWindow, Completion completion, std::function<void()> unavailable) {
    if (!bus.isConnected()) {
        unavailable();
        return;
    }
    registerFilterTypes();
    (new PortalRequest(std::move(bus), request, std::move(completion), std::move(unavailable)))
        ->begin(directory, parentWindow);
}

}  // namespace host

#include "PortalFileChooser.moc"
