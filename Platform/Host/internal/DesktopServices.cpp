/*
 * Clipboard text, web links and file dialogs by way of Qt. The clipboard and link functions are
 * direct calls that convert between UTF-8 strings and Qt's types. A file dialog takes a longer
 * path: presentFileDialog settles the start folder, then hands the request to PortalFileChooser
 * with two callbacks, one that takes the chosen paths and one that opens Qt's own dialog instead.
 * Both end in the same completion, which can run after presentFileDialog has returned.
 */
#include "Platform/Host/internal/DesktopServices.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QStandardPaths>
#include <QUrl>
#include <memory>

#include "Platform/Host/internal/PortalFileChooser.h"

namespace host {
namespace {

QString toQString(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// How the portal knows the window a dialog belongs to, so it stays above it: "x11:" and the
// window's id in hexadecimal on X11; nothing elsewhere.
QString portalHandleOf(QWidget* parent) {
    // The id is that of the top-level window, not of the child widget passed in. An id of
    // 0x3a00007 gives "x11:3a00007".
    if (parent == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) return {};
    return QStringLiteral("x11:") + QString::number(parent->window()->winId(), 16);
}

// Qt's own dialog, opening in `directory`.
void presentBuiltInDialog(QWidget* parent, const ui::FileDialogRequest& request, const std::string& directory,
                          std::function<void(std::vector<std::string>)> completion) {
    auto* dialog = new QFileDialog(parent, toQString(request.title), toQString(directory),
                                   toQString(DesktopServices::filterFor(request.allowedExtensions)));
    // The dialog outlives this function and frees itself once closed; without a parent nothing
    // else would delete it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (request.kind == ui::FileDialogRequest::Kind::save) {
        // AnyFile lets the user name a file that does not exist yet, which a save needs.
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        if (!request.allowedExtensions.empty()) {
            // Only the first extension counts: with "json" and "swift" allowed, typing "notes"
            // yields "notes.json".
            dialog->setDefaultSuffix(toQString(request.allowedExtensions.front()));
        }
        if (!request.suggestedName.empty()) {
            dialog->selectFile(toQString(request.suggestedName));
        }
    } else {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(request.allowsMultipleSelection ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    }
    // The signal comes for accept and cancel alike, so the completion runs in both cases and only
    // the list differs.
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, completion = std::move(completion)](int result) {
        std::vector<std::string> paths;
        if (result == QDialog::Accepted) {
            for (const QString& path : dialog->selectedFiles()) {
                paths.push_back(path.toStdString());
            }
        }
        completion(std::move(paths));
    });
    // Returns at once, unlike exec(), which would run a nested event loop here.
    dialog->open();
}

}  // namespace

void DesktopServices::setClipboardText(const std::string& text) {
    auto* data = new QMimeData;  // the clipboard takes ownership and drops every other format
    data->setText(toQString(text));
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

std::optional<std::string> DesktopServices::clipboardText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    // A clipboard holding only an image, say, has mime data but no text and also gives nothing.
    if (data == nullptr || !data->hasText()) {
        return std::nullopt;
    }
    return data->text().toStdString();
}

bool DesktopServices::isOpenableUrl(const std::string& url) {
    // Strict parsing rejects malformed text, where Qt's default mode would repair it and judge a
    // different URL.
    const QUrl parsed(toQString(url), QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    return parsed.isValid() && (scheme == "http" || scheme == "https") && !parsed.host().isEmpty();
}

bool DesktopServices::openUrl(const std::string& url) {
    // Parsed in the same strict mode as the check, so the URL opened is the one that was accepted.
    return isOpenableUrl(url) && QDesktopServices::openUrl(QUrl(toQString(url), QUrl::StrictMode));
}

std::string DesktopServices::filterFor(const std::vector<std::string>& extensions) {
    if (extensions.empty()) {
        return "All files (*)";
    }
    std::string filter = "Files (";
    for (std::size_t index = 0; index < extensions.size(); ++index) {
        filter += (index > 0 ? " *." : "*.") + extensions[index];
    }
    return filter + ")";
}

std::string DesktopServices::defaultDirectory() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The desktop may name a documents folder that was never created, hence the check on disk as
    // well as for an empty name.
    return (!documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath()).toStdString();
}

void DesktopServices::presentFileDialog(QWidget* parent, const ui::FileDialogRequest& request,
                                        std::function<void(std::vector<std::string>)> completion) {
    presentFileDialog(parent, request, std::move(completion), QDBusConnection::sessionBus());
}

void DesktopServices::presentFileDialog(QWidget* parent, const ui::FileDialogRequest& request,
                                        std::function<void(std::vector<std::string>)> completion, QDBusConnection bus) {
    const std::string directory = request.directory.empty() ? defaultDirectory() : request.directory;
    // Shared because both callbacks below need the completion, and it can be moved out of the
    // parameter only once.
    auto finish = std::make_shared<std::function<void(std::vector<std::string>)>>(std::move(completion));
    PortalFileChooser::present(
        std::move(bus), request, directory, portalHandleOf(parent),
        [finish](std::vector<std::string> paths) { (*finish)(std::move(paths)); },
        [window = QPointer<QWidget>(parent), request, directory, finish] {
            // The parent may be gone by the time this runs; the QPointer is then null and the
            // dialog opens without a parent.
            presentBuiltInDialog(window, request, directory,
                                 [finish](std::vector<std::string> paths) { (*finish)(std::move(paths)); });
        });
}

}  // namespace host
