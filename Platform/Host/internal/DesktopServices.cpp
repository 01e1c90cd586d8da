#include "Platform/Host/internal/DesktopServices.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

namespace host {
namespace {

QString toQString(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

void DesktopServices::setClipboardText(const std::string& text) {
    auto* data = new QMimeData;  // the clipboard takes ownership and drops every other format
    data->setText(toQString(text));
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

std::optional<std::string> DesktopServices::clipboardText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (data == nullptr || !data->hasText()) {
        return std::nullopt;
    }
    return data->text().toStdString();
}

bool DesktopServices::isOpenableUrl(const std::string& url) {
    const QUrl parsed(toQString(url), QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    return parsed.isValid() && (scheme == "http" || scheme == "https") && !parsed.host().isEmpty();
}

bool DesktopServices::openUrl(const std::string& url) {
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

void DesktopServices::presentFileDialog(QWidget* parent, const ui::FileDialogRequest& request,
                                        std::function<void(std::vector<std::string>)> completion) {
    auto* dialog = new QFileDialog(parent, toQString(request.title), toQString(request.directory),
                                   toQString(filterFor(request.allowedExtensions)));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (request.kind == ui::FileDialogRequest::Kind::save) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        if (!request.allowedExtensions.empty()) {
            dialog->setDefaultSuffix(toQString(request.allowedExtensions.front()));
        }
        if (!request.suggestedName.empty()) {
            dialog->selectFile(toQString(request.suggestedName));
        }
    } else {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(request.allowsMultipleSelection ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    }
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, completion = std::move(completion)](int result) {
        std::vector<std::string> paths;
        if (result == QDialog::Accepted) {
            for (const QString& path : dialog->selectedFiles()) {
                paths.push_back(path.toStdString());
            }
        }
        completion(std::move(paths));
    });
    dialog->open();
}

}  // namespace host
