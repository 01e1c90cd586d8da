#include "Platform/Host/internal/DesktopServices.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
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

std::vector<std::string> DesktopServices::chooseFilesToOpen(const std::string& title, const std::vector<std::string>& extensions,
                                                            bool allowsMultiple) {
    const QString filter = toQString(filterFor(extensions));
    QStringList chosen;
    if (allowsMultiple) {
        chosen = QFileDialog::getOpenFileNames(nullptr, toQString(title), QString(), filter);
    } else if (const QString path = QFileDialog::getOpenFileName(nullptr, toQString(title), QString(), filter); !path.isEmpty()) {
        chosen = {path};
    }
    std::vector<std::string> paths;
    for (const QString& path : chosen) {
        paths.push_back(path.toStdString());
    }
    return paths;
}

std::optional<std::string> DesktopServices::chooseFileToSave(const std::string& title, const std::string& suggestedName,
                                                             const std::vector<std::string>& extensions) {
    QString path = QFileDialog::getSaveFileName(nullptr, toQString(title), toQString(suggestedName),
                                                toQString(filterFor(extensions)));
    if (path.isEmpty()) {
        return std::nullopt;
    }
    if (!extensions.empty() && QFileInfo(path).suffix().isEmpty()) {
        path += u'.' + toQString(extensions.front());
    }
    return path.toStdString();
}

}  // namespace host
