/*
 * Shows one picture whose load follows the view's time on screen. The body draws from a phase kept
 * in view state; its task stops the preceding load, stores a new stop source and starts runLoad,
 * which has the blocking work done on the pool and writes the result back as a new phase.
 * Disappearing signals the stored source, and runLoad then drops its result.
 */
#include "DODivadMedia/PelyxGalleryImage.h"

#include <stop_token>

#include "DODivadCore/PelyxL10n.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/Foundation/Task.h"
#include "Platform/Foundation/ThreadPool.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Controls/ProgressView.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/State.h"
#include "Platform/UI/Text.h"

namespace {

using State = PelyxLoadState<ui::Image>;
// Held by pointer: an image has no equality, so a new phase is always a change.
using Phase = std::shared_ptr<const State>;

// Not atomic, so reads and writes must stay on the main actor; runLoad raises it before any work
// goes to the pool.
std::uint64_t startedLoads = 0;

// The load of one appearance of the view: runs on the pool, writes the phase unless cancelled.
fnd::Task runLoad(PelyxGalleryItem item, std::shared_ptr<PelyxImageCache> cache, ui::State<Phase> phase,
                  std::stop_token stop) {
    ++startedLoads;
    // A picture already on screen stays there while the load repeats, so a view that reappears
    // does not flash its spinner.
    if (phase.get()->kind() != State::Case::loaded) phase.set(std::make_shared<const State>(State::loading()));
    // The awaiter is a named local: GCC 12 mishandles a temporary awaiter holding a closure.
    std::function<State()> work = [item, cache, stop] { return PelyxGalleryLoading::load(item, *cache, stop); };
    fnd::BackgroundAwaiter<State> loading(fnd::ThreadPool::shared(), std::move(work));
    State result = co_await loading;
    // Both signals count: the task's own cancellation and the stop request made by a newer
    // appearance. Without this check a slow, superseded load could overwrite the newer one's
    // phase.
    const bool isCancelled = co_await fnd::isCancelled();
    if (isCancelled || stop.stop_requested()) co_return;
    phase.set(std::make_shared<const State>(std::move(result)));
}

ui::View failureTile(const ResolvedPelyxTheme& theme) {
    return ui::View(ui::VStack(ui::HorizontalAlignment::center, theme.spacing().xxs,
                               {ui::View(ui::Image::system("exclamationmark.triangle"))
                                    .font(ui::Font::system(18, ui::FontWeight::medium)),
                                ui::View(ui::Text(PelyxL10n::string(PelyxL10n::Key::mediaUnavailable)))
                                    .font(theme.font(PelyxTextRole::caption))
                                    .multilineTextAlignment(ui::TextAlignment::center)
                                    .minimumScaleFactor(0.8)}))
        .foregroundStyle(theme.color(PelyxColorToken::textSecondary))
        .padding(theme.spacing().xxs);
}

}  // namespace

PelyxGalleryImage::PelyxGalleryImage(PelyxGalleryItem item, std::shared_ptr<PelyxImageCache> cache,
                                     ui::ContentMode contentMode)
    : item_(std::move(item)), cache_(std::move(cache)), contentMode_(contentMode) {}

std::uint64_t PelyxGalleryImage::loadsStarted() { return startedLoads; }

ui::View PelyxGalleryImage::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const auto phase = cx.state<Phase>("phase", std::make_shared<const State>(State::idle()));
    // Stops the load of the current appearance; each appearance gets a new one.
    const auto stopper = cx.state<std::stop_source>("stopper", std::stop_source(std::nostopstate));

    ui::View content = ui::EmptyView();
    switch (phase.get()->kind()) {
        case State::Case::loaded:
            content = ui::View(phase.get()->value()->resizable()).aspectRatio(std::nullopt, contentMode_);
            break;
        // Idle looks the same as loading, since it is the phase of the first draw, before the task
        // has run.
        case State::Case::idle:
        case State::Case::loading:
            content = ui::View(ui::ProgressView()).accessibilityLabel(PelyxL10n::string(PelyxL10n::Key::loading));
            break;
        case State::Case::empty:
        case State::Case::failed: content = failureTile(theme); break;
    }
    const PelyxGalleryItem item = item_;
    const auto cache = cache_;
    return ui::ZStack({theme.color(PelyxColorToken::surface), content})
        .task(ui::AnyHashable(item_.id),
              [item, cache, phase, stopper]() -> fnd::Task {
                  // A new appearance or id: the load before it no longer counts.
                  std::stop_source(stopper.get()).request_stop();
                  // A stop request cannot be withdrawn, so each load needs its own source. Copies
                  // share one stop state, so a request made through the stored copy reaches the
                  // token given to runLoad.
                  std::stop_source fresh;
                  stopper.set(fresh);
                  return runLoad(item, cache, phase, fresh.get_token());
              })
        .onDisappear([stopper] { std::stop_source(stopper.get()).request_stop(); });
}
