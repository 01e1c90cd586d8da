/*
 * Hands players and property loads to the engine library, which is asked for at each use, and
 * still gives a usable answer when there is no engine. It also holds two helpers: one turns the
 * event loop for programs that have none, the other turns paths into URLs the engine can open.
 */
#include "Platform/Media/QtMediaBackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QUrl>

#include "Platform/Foundation/MainActor.h"
#include "Platform/Media/internal/MediaEngineLibrary.h"
#include "Platform/Media/internal/QtApplication.h"
#include "Platform/Media/internal/QtMediaPlayer.h"

namespace media {

QtMediaBackend::QtMediaBackend() : QtMediaBackend(defaultMediaEngineLibrary()) {}

QtMediaBackend::QtMediaBackend(std::string engineLibrary) : engineLibrary_(std::move(engineLibrary)) {
    prepareQtMultimedia();
}

QtMediaBackend::~QtMediaBackend() = default;

std::shared_ptr<ui::MediaPlayer> QtMediaBackend::makePlayer() {
    // The engine may be null here; the player is made all the same.
    return std::make_shared<QtMediaPlayer>(loadMediaEngine(engineLibrary_).engine);
}

std::function<void()> QtMediaBackend::loadProperties(const std::string& url,
                                                     std::function<void(ui::MediaLoadResult)> completion) {
    const LoadedEngine& loaded = loadMediaEngine(engineLibrary_);
    if (loaded.engine != nullptr)
        return loaded.engine->loadProperties(fileURL(url), loadTimeout_, std::move(completion));
    // Answered later, as a load always is.
    auto isCancelled = std::make_shared<bool>(false);
    // The job owns copies of the reason and the completion, and shares the flag with the returned
    // function, so cancelling before the job runs silences it.
    fnd::MainActor::shared().post([isCancelled, error = loaded.error, completion = std::move(completion)] {
        if (!*isCancelled) completion(ui::MediaLoadError{"Video and audio are unavailable: " + error});
    });
    return [isCancelled] { *isCancelled = true; };
}

bool runEventsUntil(const std::function<bool()>& isDone, std::chrono::milliseconds timeout) {
    QElapsedTimer elapsed;
    elapsed.start();
    fnd::MainActor& actor = fnd::MainActor::shared();
    while (true) {
        // Jobs run before the checks, so even a zero timeout gives the actor one round and isDone
        // one chance.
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
    // A one-letter scheme is taken for a drive letter, as in "C:/clip.avi", and treated as a path.
    if (url.isValid() && !url.scheme().isEmpty() && url.scheme().size() > 1) return path;
    return QUrl::fromLocalFile(QDir::current().absoluteFilePath(text)).toString(QUrl::FullyEncoded).toStdString();
}

}  // namespace media
