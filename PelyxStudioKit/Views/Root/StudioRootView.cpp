#include "PelyxStudioKit/Views/Root/StudioRootView.h"

#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Views/Capture/CaptureView.h"
#include "PelyxStudioKit/Views/Commands/StudioModelKey.h"
#include "PelyxStudioKit/Views/Compact/CompactRoot.h"
#include "PelyxStudioKit/Views/Root/RegularRoot.h"
#include "PelyxStudioKit/Views/Root/SaveFailureNoticeView.h"
#include "PelyxStudioKit/Views/Root/StudioLinks.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/UI/Alignment.h"
#include "Platform/UI/AnyHashable.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Look/PlatformText.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewTypes.h"
#include "Platform/UI/WindowServices.h"

namespace {

void applyLanguage(const std::string& language) {
    StudioL10n::setLanguage(language.empty() ? std::nullopt : std::optional<std::string>(language));
}

// A window started for capture shows its component alone (when the catalogue has it), else the
// tabs at compact width and the three columns otherwise.
ui::View windowContent(const std::shared_ptr<StudioModel>& model, ui::Context& cx) {
    // Only a capture reads the selection here: any other window is not built again whole for it.
    if (model->launch().captureOnly)
        if (const auto& selected = model->selectedComponentID())
            if (const auto descriptor = model->catalog().descriptor(*selected))
                return CaptureView{.model = model, .descriptor = *descriptor};
    if (cx.environment().get<ui::HorizontalSizeClassKey>() == ui::UserInterfaceSizeClass::compact)
        return CompactRoot{.model = model};
    return RegularRoot{.model = model};
}

}  // namespace

StudioRootView StudioRootView::make(std::shared_ptr<StudioModel> model,
                                    std::shared_ptr<StudioLanguageSetting> languageSetting) {
    StudioRootView root{.model = std::move(model), .languageSetting = std::move(languageSetting)};
    applyLanguage(root.effectiveLanguage());
    return root;
}

std::string StudioRootView::effectiveLanguage() const {
    return model->launch().language.value_or(languageSetting->language());
}

ui::View StudioRootView::body(ui::Context& cx) const {
    const std::string language = effectiveLanguage();
    // The language the window was last built in: a new choice is applied to the texts first,
    // then the window is rebuilt under it.
    auto builtLanguage = cx.state<std::string>("builtLanguage", language);
    const std::string& built = builtLanguage.get();
    ui::WindowServices* services = &cx.services();
    const auto model = this->model;
    // The language set the current locale too (numbers, currencies and dates follow it).
    const fnd::Locale locale = fnd::Locale::current();
    return windowContent(model, cx)
        .overlay(SaveFailureNoticeView{.model = model}, ui::Alignment::bottom)
        .background(ui::Color::windowBackground)
        .environmentObject(languageSetting)
        .environment<ui::LocaleKey>(locale)
        .focusedSceneValue<ui::InterfaceLocaleKey>(locale)
        .id(ui::AnyHashable(built))
        .onChange(language,
                  [builtLanguage](const std::string&, const std::string& now) {
                      applyLanguage(now);
                      builtLanguage.set(now);
                  })
        .onOpenURL([model](const std::string& url) {
            if (StudioLinks::isDeepLink(url)) model->open(url);
        })
        .environment<ui::OpenURLKey>(
            StudioLinks::webLinksOnly([services](const std::string& url) { return services->openURL(url); }))
        .focusedSceneValue<StudioModelKey>(model);
}
