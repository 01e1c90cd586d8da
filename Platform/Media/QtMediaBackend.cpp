#include "Platform/Media/QtMediaBackend.h"

#include "Platform/Foundation/MainActor.h"
#include "Platform/Media/internal/PropertyProbe.h"
#include "Platform/Media/internal/QtApplication.h"
#include "Platform/Media/internal/QtMediaPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QUrl>

namespace media {

QtMediaBackend::QtMediaBackend() { prepareQtMultimedia(); }

QtMediaBackend::~QtMediaBackend() = default;

std::shared_ptr<ui::MediaPlayer> QtMediaBackend::makePlayer() { return std::make_shared<QtMediaPlayer>(); }

std::function<void()> QtMediaBackend::loadProperties(const std::string& url,
                                                     std::function<void(ui::MediaLoadResult)> completion) {
    return PropertyProbe::start(url, loadTimeout_, std::move(completion));
}

bool runEventsUntil(const std::function<bool()>& isDone, std::chrono::milliseconds timeout) {
    QElapsedTimer elapsed;
    elapsed.start();
    fnd::MainActor& actor = fnd::MainActor::shared();
    while (true) {
        actor.runUntilIdle();
        if (isDone()) return true;
        if (elapsed.elapsed() >= timeout.count()) return false;
        // Waits for Qt's next events, a few milliseconds at most, so the actor's timers run on time.
        QEventLoop loop;
        QTimer::singleShot(2, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

std::string fileURL(const std::string& path) {
    const QString text = QString::fromStdString(path);
    const QUrl url(text);
    if (url.isValid() && !url.scheme().isEmpty() && url.scheme().size() > 1) return path;
    return QUrl::fromLocalFile(QDir::current().absoluteFilePath(text)).toString(QUrl::FullyEncoded).toStdString();
}

}  // namespace media
