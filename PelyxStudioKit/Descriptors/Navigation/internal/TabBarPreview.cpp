/*
 * Builds the small listening app that the tab bar descriptor shows as its preview. tabBarPreview()
 * wraps the inputs in a component that owns the navigation state and gives the tab bar two
 * closures: one makes a tab's root list from its id, the other makes a pushed page from a route. A
 * route is simply an episode title, so the links in the list and the page they open share nothing
 * but that string. Pictures are drawn from seeds derived from ids, titles and positions, so they
 * stay the same from one drawing to the next.
 */
#include "PelyxStudioKit/Descriptors/Navigation/internal/TabBarPreview.h"

#include <cctype>

#include "DODivadNavigation/PelyxTabBar.h"
#include "DODivadNavigation/PelyxTabNavigationState.h"
#include "DODivadThemes/PelyxThemed.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewArtwork.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/SampleEpisodes.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/ScenePieces.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/LazyStack.h"
#include "Platform/UI/Navigation/NavigationLink.h"
#include "Platform/UI/Navigation/Toolbar.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace tab_bar_preview {
namespace {

using TabState = PelyxTabNavigationState<std::string, std::string>;

// Fixes the height only and leaves the width to the surrounding layout; the corners are clipped
// after the frame, so they belong to the final size.
ui::View artwork(int seed, double height, double radius) {
    return ui::View(PreviewArtwork{.seed = seed})
        .frame(std::nullopt, height)
        .clipShape(ui::RoundedRectangle(radius, ui::RoundedCornerStyle::continuous));
}

// Counts UTF-8 code points by skipping continuation bytes, those whose top two bits are 10. An
// accented letter stored as C3 A9 counts once: C3 is counted, A9 is not. The text has to be valid
// UTF-8 for the count to mean anything.
std::size_t characterCount(const std::string& text) {
    std::size_t count = 0;
    for (const unsigned char byte : text) count += (byte & 0xC0) != 0x80;
    return count;
}

// One tab's root: a featured episode picked by the tab id's length, then every episode as a
// link that pushes its page.
struct EpisodeList : ui::Component<EpisodeList> {
    std::string tab;
    std::string title;

    ui::View body(ui::Context& cx) const {
        const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
        const std::vector<SampleEpisode> episodes = sampleEpisodes();
        // The tab id, not its title, decides the offset, so the choice does not vary with the
        // language. The id "today" has 5 characters and 5 % 3 gives 2; "search" has 6 and gives 0.
        const int offset = static_cast<int>(characterCount(tab) % 3);
        // The second remainder keeps the index in range should there be fewer than three episodes;
        // the list must still hold at least one.
        const SampleEpisode& featured = episodes[static_cast<std::size_t>(offset) % episodes.size()];

        std::vector<ui::View> rows{
            artwork(offset, 176, 22),
            ui::VStack(ui::HorizontalAlignment::leading, 4,
                       {Eyebrow{.text = StudioL10n::text("Featured")},
                        ui::Text(featured.title)
                            .font(theme.font(PelyxTextRole::title))
                            .foregroundColor(theme.color(PelyxColorToken::textPrimary)),
                        ui::Text(featured.show + " \u00b7 " + featured.length)
                            .font(theme.font(PelyxTextRole::callout))
                            .foregroundColor(theme.color(PelyxColorToken::textSecondary))})
                .padding(ui::EdgeSet::top, 14)
                .padding(ui::EdgeSet::bottom, 18),
            ui::View(Eyebrow{.text = StudioL10n::text("Up next")}).padding(ui::EdgeSet::bottom, 4),
        };
        for (std::size_t index = 0; index < episodes.size(); ++index) {
            const SampleEpisode& episode = episodes[index];
            // The link's value wraps a std::string, the type the destination closure in
            // TabBarPreview takes as its route. The offset is added to the seed so that lists with
            // different offsets start with different artwork: the first row of "today" uses 0 + 2
            // + 1 = 3.
            rows.push_back(ui::NavigationLink(ui::View(ArtworkRow{.seed = static_cast<int>(index) + offset + 1,
                                                                  .title = episode.title,
                                                                  .subtitle = episode.show,
                                                                  .trailing = episode.length})
                                                  .padding(ui::EdgeSet::vertical, 10),
                                              ui::AnyHashable(episode.title))
                               .buttonStyle(ui::PlainButtonStyle{}));
            if (index + 1 < episodes.size()) rows.push_back(ui::View(RowDivider{}).padding(ui::EdgeSet::leading, 64));
        }
        return ui::ScrollView(ui::VStack(ui::HorizontalAlignment::leading, 0, std::move(rows))
                                  .padding(ui::EdgeSet::horizontal, 20)
                                  .padding(ui::EdgeSet::bottom, 24))
            .background(theme.color(PelyxColorToken::background))
            .navigationTitle(ui::Text(title));
    }

    bool operator==(const EpisodeList&) const = default;
};

// The page an episode link pushes.
struct EpisodeDetail : ui::Component<EpisodeDetail> {
    std::string title;

    ui::View body(ui::Context& cx) const {
        const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
        // The seed is the title's length, so an episode gets the same picture at each visit; a
        // title of 27 characters gives seed 27.
        return ui::ScrollView(ui::VStack(ui::HorizontalAlignment::leading, 16,
                                         {artwork(static_cast<int>(characterCount(title)), 240, 22),
                                          ui::Text(title)
                                              .font(theme.font(PelyxTextRole::title))
                                              .foregroundColor(theme.color(PelyxColorToken::textPrimary)),
                                          TextLines{.widths = {1.0, 0.94, 0.98, 0.6}}})
                                  .padding(20))
            .background(theme.color(PelyxColorToken::background));
    }

    bool operator==(const EpisodeDetail&) const = default;
};

// The strip the tab bar shows above its tabs; it has no action of its own.
struct NowPlayingAccessory : ui::Component<NowPlayingAccessory> {
    ui::View body(ui::Context&) const {
        // The artwork helper leaves the width open, so the extra frame pins it to 28 and makes the
        // picture a square.
        return ui::HStack(
                   ui::VerticalAlignment::center, 10,
                   {artwork(1, 28, 7).frame(28, 28),
                    ui::Text(StudioL10n::text("A ferry timetable in winter"))
                        .font(ui::Font::textStyle(ui::TextStyle::subheadline).weight(ui::FontWeight::medium))
                        .lineLimit(1),
                    ui::Spacer(4), ui::Image::system("pause.fill").accessibilityLabel(StudioL10n::text("Pause"))})
            .padding(ui::EdgeSet::horizontal, 14);
    }

    bool operator==(const NowPlayingAccessory&) const = default;
};

// Keeps the navigation state apart from the three inputs, so a new badge, minimize behaviour or
// accessory reaches the tab bar without resetting the selected tab.
struct TabBarPreview : ui::Component<TabBarPreview> {
    std::vector<PelyxTabItem<std::string>> tabs;
    PelyxTabBarMinimizeBehavior minimizeBehavior = PelyxTabBarMinimizeBehavior::automatic;
    bool showsAccessory = false;

    ui::View body(ui::Context& cx) const {
        // "today" must be the id of one of the tabs for the app to open on a real one;
        // tabBarPreview() does not check this.
        const auto state = cx.state<TabState>("state", TabState("today"));
        // The list closure copies the tabs so that it can find titles on its own after this body
        // has returned. When the accessory is off, an empty view is passed in its place.
        return PelyxTabBar<std::string, std::string>(
            tabs, state.binding(), minimizeBehavior,
            [tabs = tabs](const std::string& id) {
                return ui::View(EpisodeList{.tab = id, .title = tabTitle(tabs, id)});
            },
            [](const std::string& route) { return ui::View(EpisodeDetail{.title = route}); },
            showsAccessory ? ui::View(NowPlayingAccessory{}) : ui::View());
    }

    bool operator==(const TabBarPreview&) const = default;
};

}  // namespace
}  // namespace tab_bar_preview

std::string tabTitle(const std::vector<PelyxTabItem<std::string>>& tabs, const std::string& id) {
    for (const PelyxTabItem<std::string>& tab : tabs) {
        if (tab.id() == id) return tab.title;
    }
    // Fallback for an id no tab has: "search results" becomes "Search Results" and "TODAY" becomes
    // "Today". An empty id gives an empty title.
    std::string capitalised = id;
    bool startsWord = true;
    for (char& character : capitalised) {
        // The character functions are undefined for negative values, which a plain char can hold
        // for bytes above 127, hence the cast.
        const auto byte = static_cast<unsigned char>(character);
        character = static_cast<char>(startsWord ? std::toupper(byte) : std::tolower(byte));
        // Only white space starts a new word, so "up-next" becomes "Up-next". The test uses the
        // byte saved before the character was overwritten.
        startsWord = std::isspace(byte) != 0;
    }
    return capitalised;
}

ui::View tabBarPreview(std::vector<PelyxTabItem<std::string>> tabs, PelyxTabBarMinimizeBehavior minimizeBehavior,
                       bool showsAccessory) {
    // Callers who want the sample app to start over must give the returned view a new id, as the
    // tab bar descriptor does.
    return tab_bar_preview::TabBarPreview{
        .tabs = std::move(tabs), .minimizeBehavior = minimizeBehavior, .showsAccessory = showsAccessory};
}
