#include "DODivadMedia/PelyxGalleryImage.h"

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

#include <atomic>

namespace {

using State = PelyxLoadState<ui::Image>;
using Token = std::shared_ptr<std::atomic<bool>>;
// Held by pointer: an image has no equality, so a new phase is always a change.
using Phase = std::shared_ptr<const State>;

std::uint64_t startedLoads = 0;

// The load of one appearance of the view: runs on the pool, writes the phase unless cancelled.
fnd::Task runLoad(PelyxGalleryItem item, std::shared_ptr<PelyxImageCache> cache, ui::State<Phase> phase,
                  Token cancelled) {
    ++startedLoads;
    if (phase.get()->kind() != State::Case::loaded) phase.set(std::make_shared<const State>(State::loading()));
    // The awaiter is a named local: GCC 12 mishandles a temporary awaiter holding a closure.
    std::function<State()> work = [item, cache, cancelled] {
        return PelyxGalleryLoading::load(item, *cache, [cancelled] { return cancelled->load(); });
    };
    fnd::BackgroundAwaiter<State> loading(fnd::ThreadPool::shared(), std::move(work));
    State result = co_await loading;
    const bool isCancelled = co_await fnd::isCancelled();
    if (isCancelled || cancelled->load()) co_return;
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
    const auto token = cx.state<Token>("cancellation", std::make_shared<std::atomic<bool>>(false));

    ui::View content = ui::EmptyView();
    switch (phase.get()->kind()) {
        case State::Case::loaded:
            content = ui::View(phase.get()->value()->resizable()).aspectRatio(std::nullopt, contentMode_);
            break;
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
              [item, cache, phase, token]() -> fnd::Task {
                  // A new appearance or id: the load before it no longer counts.
                  token.get()->store(true);
                  auto fresh = std::make_shared<std::atomic<bool>>(false);
                  token.set(fresh);
                  return runLoad(item, cache, phase, fresh);
              })
        .onDisappear([token] { token.get()->store(true); });
}
