/*
 * Turns a constant table of component entries into the catalogue's records and answers lookups
 * over them. The first call to all() builds the list: each table row becomes one record, its
 * identifier derived from the type name and its number from its place in the table. The lookups by
 * identifier and by category scan that one shared list and hand out copies. Deriving an identifier
 * splits the name into characters, sorts each into upper, lower or neither, and then places
 * hyphens by comparing neighbours; plain ASCII takes a short path that avoids the text engine.
 */
#include "DODivadCore/PelyxComponentCatalog.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Foundation/Locale.h"
#include "Platform/Foundation/TextFolding.h"
#include "Platform/Foundation/Unicode.h"

namespace {

using Category = PelyxComponentCategory;
using Kind = PelyxComponentKind;

// One row of the table. It holds only enumerations and pointers to string literals, so the whole
// table can be a compile-time constant; buildRecords copies the texts into the owning strings of a
// record.
struct ComponentEntry {
    const char* name;
    Category category;
    Kind kind;
    const char* module;
    const char* framework;  // the one framework a component needs beyond the UI framework, or null
    const char* summary;
};

// clang-format off
constexpr ComponentEntry entries[] = {
    {"PelyxTabBar", Category::navigation, Kind::nativeWrapper, "DODivadNavigation", nullptr,
     "Typed wrapper around the system TabView with badges, dynamic tabs, per-tab navigation state and deep links."},
    {"PelyxNavigationBar", Category::navigation, Kind::nativeWrapper, "DODivadNavigation", nullptr,
     "NavigationStack with a title, toolbar actions and the system back button."},
    {"PelyxToolbar", Category::navigation, Kind::nativeWrapper, "DODivadNavigation", nullptr,
     "Groups of toolbar actions with system placements, overflow and keyboard shortcuts."},
    {"PelyxSidebar", Category::navigation, Kind::nativeWrapper, "DODivadNavigation", nullptr,
     "NavigationSplitView sidebar with sections, selection, search and adaptive collapse."},
    {"PelyxBreadcrumb", Category::navigation, Kind::customGlass, "DODivadNavigation", nullptr,
     "Typed path with truncation, an overflow menu and keyboard navigation."},
    {"PelyxButton", Category::buttons, Kind::nativeWrapper, "DODivadComponents", nullptr,
     "Button using the system glass styles, with destructive role, loading and disabled states."},
    {"PelyxIconButton", Category::buttons, Kind::nativeWrapper, "DODivadComponents", nullptr,
     "Symbol-only glass button with a mandatory accessibility label and a full-size hit target."},
    {"PelyxFloatingButton", Category::buttons, Kind::nativeWrapper, "DODivadComponents", nullptr,
     "Floating action placed inside the safe area, clear of the keyboard."},
    {"PelyxSplitButton", Category::buttons, Kind::nativeWrapper, "DODivadComponents", nullptr,
     "Primary action with a separate menu of secondary actions."},
    {"PelyxButtonGroup", Category::buttons, Kind::customGlass, "DODivadComponents", nullptr,
     "Related glass buttons rendered in one glass container so that they blend consistently."},
    {"PelyxTextField", Category::forms, Kind::contentComponent, "DODivadForms", nullptr,
     "Text field with label, validation message, focus handling and keyboard configuration."},
    {"PelyxSecureField", Category::forms, Kind::contentComponent, "DODivadForms", nullptr,
     "Secure field with optional explicit reveal; its content is never logged."},
    {"PelyxSearchField", Category::forms, Kind::nativeWrapper, "DODivadForms", nullptr,
     "Search with suggestions, cancellation and a cancellable debounce for asynchronous queries."},
    {"PelyxTextArea", Category::forms, Kind::contentComponent, "DODivadForms", nullptr,
     "Multiline editor with an accessible placeholder, optional limit and counter."},
    {"PelyxOTPField", Category::forms, Kind::contentComponent, "DODivadForms", nullptr,
     "One logical one-time-code field with paste, AutoFill and a segmented display."},
    {"PelyxToggle", Category::selection, Kind::nativeWrapper, "DODivadForms", nullptr,
     "System toggle with title, description and disabled state."},
    {"PelyxSlider", Category::selection, Kind::nativeWrapper, "DODivadForms", nullptr,
     "System slider with bounds, step, a readable value and VoiceOver adjustment."},
    {"PelyxPicker", Category::selection, Kind::nativeWrapper, "DODivadForms", nullptr,
     "Generic picker over Hashable options, as a menu or a wheel depending on the platform."},
    {"PelyxSegmentedControl", Category::selection, Kind::nativeWrapper, "DODivadForms", nullptr,
     "Segmented picker with labels that adapt to the available width."},
    {"PelyxStepper", Category::selection, Kind::nativeWrapper, "DODivadForms", nullptr,
     "System stepper with bounds, increments and a formatted value."},
    {"PelyxCard", Category::containers, Kind::contentComponent, "DODivadComponents", nullptr,
     "Content container: opaque for dense content, glass when it floats above other content."},
    {"PelyxPanel", Category::containers, Kind::customGlass, "DODivadComponents", nullptr,
     "Floating panel of actions, resizable on macOS, with managed focus."},
    {"PelyxSheet", Category::containers, Kind::nativeWrapper, "DODivadComponents", nullptr,
     "System sheet with detents, keyboard handling and an accessible close action."},
    {"PelyxPopover", Category::containers, Kind::nativeWrapper, "DODivadComponents", nullptr,
     "System popover with anchoring, compact adaptation and an accessible close action."},
    {"PelyxAccordion", Category::containers, Kind::nativeWrapper, "DODivadComponents", nullptr,
     "Disclosure sections with controlled expansion and Reduce Motion support."},
    {"PelyxToast", Category::feedback, Kind::customGlass, "DODivadComponents", nullptr,
     "Transient message with a bounded queue, duration, optional action and an accessibility announcement."},
    {"PelyxAlert", Category::feedback, Kind::nativeWrapper, "DODivadComponents", nullptr,
     "System alert and confirmation dialog described by a value with correct button roles."},
    {"PelyxBanner", Category::feedback, Kind::contentComponent, "DODivadComponents", nullptr,
     "Inline information, success, warning or error message with icon, text and dismissal."},
    {"PelyxBadge", Category::feedback, Kind::contentComponent, "DODivadComponents", nullptr,
     "Count, value or status marker that never relies on colour alone."},
    {"PelyxProgress", Category::feedback, Kind::nativeWrapper, "DODivadComponents", nullptr,
     "Determinate or indeterminate system progress with an optional cancel action."},
    {"PelyxTable", Category::data, Kind::nativeWrapper, "DODivadData", nullptr,
     "System Table where available and a List elsewhere, with typed sorting and selection."},
    {"PelyxChart", Category::data, Kind::contentComponent, "DODivadData", "Charts",
     "Swift Charts line, bar and area charts with axes, units and accessible descriptions."},
    {"PelyxMetricCard", Category::data, Kind::contentComponent, "DODivadData", nullptr,
     "A value with unit, change and period, and states for missing, loading and failed data."},
    {"PelyxDataGrid", Category::data, Kind::contentComponent, "DODivadData", nullptr,
     "Lazy grid for large collections with stable identifiers and generic cells."},
    {"PelyxTimeline", Category::data, Kind::contentComponent, "DODivadData", nullptr,
     "Dated events in order, grouped by day and localised, with an empty state."},
    {"PelyxAudioPlayer", Category::media, Kind::customGlass, "DODivadMedia", "AVFoundation",
     "Audio transport with play, pause, seek, times and interruption handling; never starts by itself."},
    {"PelyxVideoPlayer", Category::media, Kind::nativeWrapper, "DODivadMedia", "AVKit",
     "AVKit video player with system controls and full screen where the platform offers it."},
    {"PelyxVolumeControl", Category::media, Kind::nativeWrapper, "DODivadMedia", nullptr,
     "Volume of the application's own playback, with mute."},
    {"PelyxGallery", Category::media, Kind::contentComponent, "DODivadMedia", nullptr,
     "Lazy image grid with a zoomable viewer, navigation and cancellable loading."},
    {"PelyxWaveform", Category::media, Kind::contentComponent, "DODivadMedia", nullptr,
     "Bounded, aggregated audio samples drawn with Canvas and described in text."},
    {"PelyxMapControls", Category::maps, Kind::customGlass, "DODivadMaps", nullptr,
     "Zoom and orientation actions in a glass container, independent of the map provider."},
    {"PelyxCompass", Category::maps, Kind::customGlass, "DODivadMaps", nullptr,
     "Compass driven by an injected heading, with reset to north and an unavailable state."},
    {"PelyxLocationButton", Category::maps, Kind::customGlass, "DODivadMaps", nullptr,
     "Location action with injected state; permission is requested by the host application only."},
    {"PelyxMapPin", Category::maps, Kind::contentComponent, "DODivadMaps", nullptr,
     "Configurable marker with selection and an accessible label; clustering is left to the map engine."},
    {"PelyxMapPanel", Category::maps, Kind::nativeWrapper, "DODivadMaps", nullptr,
     "Extensible results panel that keeps the map behind it interactive."},
    {"PelyxChatBubble", Category::ai, Kind::contentComponent, "DODivadAI", nullptr,
     "Message bubble with role, streaming state, text selection and copy."},
    {"PelyxPromptBar", Category::ai, Kind::customGlass, "DODivadAI", nullptr,
     "Multiline prompt editor with send and stop, attachments through callbacks and keyboard shortcuts."},
    {"PelyxThinkingIndicator", Category::ai, Kind::contentComponent, "DODivadAI", nullptr,
     "Explicit activity indicator with a reduced-motion form; it never shows presumed reasoning."},
    {"PelyxModelPicker", Category::ai, Kind::nativeWrapper, "DODivadAI", nullptr,
     "Picker over an injected list of models with capabilities and local or remote state."},
    {"PelyxAgentPanel", Category::ai, Kind::contentComponent, "DODivadAI", nullptr,
     "Tasks and observable steps with status, progress, errors and cancellation."},
};
// clang-format on

// Character case as the text engine sees it: an upper-case character changes when lowered and
// not when raised; a lower-case one the other way round.
enum class LetterCase { upper, lower, neither };

// The cast matters where char is signed: a byte of 0x80 or above would be negative there, pass the
// comparison and make UTF-8 text look like ASCII. Empty text counts as ASCII.
bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

// ASCII letters answer alike without the text engine, which every record's name would otherwise
// ask three times a character while the catalogue is first read.
LetterCase letterCase(const std::string& character) {
    // The size test comes first because a character here is a whole grapheme held as a string: it
    // may be several bytes long, and only a single ASCII byte can be judged by its value.
    if (character.size() == 1 && isAscii(character)) {
        if (character[0] >= 'A' && character[0] <= 'Z') return LetterCase::upper;
        if (character[0] >= 'a' && character[0] <= 'z') return LetterCase::lower;
        // Digits, punctuation and spaces have no case, so they never receive a hyphen and never
        // count as the lower-case or upper-case neighbour of another character.
        return LetterCase::neither;
    }
    const auto root = fnd::Locale::posix();
    const bool changesWhenLowered = fnd::lowercased(character, root) != character;
    const bool changesWhenRaised = fnd::uppercased(character, root) != character;
    // Only a character that changes in exactly one direction has a case. One that changes in
    // neither, such as an ideograph, or in both, such as a title-case digraph, falls through to
    // neither.
    if (changesWhenLowered != changesWhenRaised) return changesWhenLowered ? LetterCase::upper : LetterCase::lower;
    return LetterCase::neither;
}

// Lowers one character with the same ASCII shortcut and the same fixed locale as letterCase, so
// the classification and the text written to the identifier agree. It returns a string because a
// character may take more than one byte, before or after lowering.
std::string lowercased(const std::string& character) {
    if (character.size() == 1 && isAscii(character)) {
        const char byte = character[0];
        // Shifts only A to Z: 'T' is 84, and 84 - 65 + 97 gives 116, which is 't'. Other bytes,
        // such as digits, come back as they are.
        return std::string(1, byte >= 'A' && byte <= 'Z' ? char(byte - 'A' + 'a') : byte);
    }
    return fnd::lowercased(character, fnd::Locale::posix());
}

// Each ASCII character is a grapheme of its own, but for a carriage return before a line feed.
std::vector<std::string> charactersOf(std::string_view text) {
    // One non-ASCII byte or one carriage return anywhere sends the whole text to the grapheme
    // splitter. Splitting such text by bytes would cut a multi-byte character apart, or separate a
    // letter from its combining accent, and letterCase would then see fragments.
    if (!isAscii(text) || text.find('\r') != std::string_view::npos) return fnd::graphemes(text);
    std::vector<std::string> characters;
    characters.reserve(text.size());
    // The arguments are a count and a character, so each element is a string of length one.
    for (char byte : text) characters.emplace_back(1, byte);
    return characters;
}

// Walks the table from top to bottom, so the order of the rows decides both the order of the
// records and their numbers. Inserting or moving a row renumbers every record between the old and
// new places, or after an insertion.
std::vector<PelyxComponentInfo> buildRecords() {
    std::vector<PelyxComponentInfo> records;
    for (const auto& entry : entries) {
        PelyxComponentInfo info;
        // The identifier is computed from the name and stored nowhere in the table. Renaming a
        // type in its row therefore also changes the identifier that info() matches, and anything
        // that kept the former one no longer finds the record.
        info.id = PelyxComponentCatalog::identifier(entry.name);
        info.name = entry.name;
        info.category = entry.category;
        info.kind = entry.kind;
        info.module = entry.module;
        info.summary = entry.summary;
        // The null test is needed because building a string from a null pointer is undefined. A
        // null leaves the list empty, as for most rows; "Charts" gives a list of one.
        if (entry.framework) info.frameworks.push_back(entry.framework);
        // Read before the record is appended, so the size is the count of earlier records: the
        // first row gets 0 + 1 = 1, and PelyxSplitButton, after eight others, gets 9.
        info.number = static_cast<std::int64_t>(records.size() + 1);
        records.push_back(std::move(info));
    }
    return records;
}

}  // namespace

const std::vector<PelyxComponentInfo>& PelyxComponentCatalog::all() {
    // A function-local static is initialised once even when several threads arrive together, and
    // later calls return the same vector. buildRecords must not call all(), directly or through a
    // helper, since re-entering the initialisation is undefined; identifier() is usable there
    // because it needs no records.
    static const std::vector<PelyxComponentInfo> records = buildRecords();
    return records;
}

std::optional<PelyxComponentInfo> PelyxComponentCatalog::info(std::string_view id) {
    const auto& records = all();
    // A linear scan over the short list, with no index to keep in step. The comparison is on exact
    // bytes, so "Pelyx-Button" does not find "pelyx-button".
    const auto match =
        std::find_if(records.begin(), records.end(), [id](const auto& record) { return record.id == id; });
    if (match == records.end()) return std::nullopt;
    // The caller receives its own copy, so changing it leaves the shared list untouched.
    return *match;
}

std::vector<PelyxComponentInfo> PelyxComponentCatalog::components(PelyxComponentCategory category) {
    std::vector<PelyxComponentInfo> records;
    // Both calls to all() return the same vector, which is what makes the two iterators a valid
    // range. Copying in sequence keeps the catalogue order, and a category without records would
    // give an empty vector.
    std::copy_if(all().begin(), all().end(), std::back_inserter(records),
                 [category](const auto& record) { return record.category == category; });
    return records;
}

std::string PelyxComponentCatalog::identifier(std::string_view typeName) {
    const auto characters = charactersOf(typeName);
    // All characters are classified before any output is written, because the hyphen rule looks at
    // the character after the current one as well as the one before.
    std::vector<LetterCase> cases;
    for (const auto& character : characters) cases.push_back(letterCase(character));
    std::string result;
    for (std::size_t index = 0; index < characters.size(); ++index) {
        // The first character is excluded, so no identifier starts with a hyphen and the index of
        // the previous character below stays in range.
        if (index > 0 && cases[index] == LetterCase::upper) {
            const bool followsLowercase = cases[index - 1] == LetterCase::lower;
            const bool endsUppercaseRun = cases[index - 1] == LetterCase::upper && index + 1 < characters.size() &&
                                          cases[index + 1] == LetterCase::lower;
            // One hyphen at most is added, whichever condition holds. An upper-case letter after a
            // digit meets neither, so "A1B" becomes "a1b".
            if (followsLowercase || endsUppercaseRun) result += '-';
        }
        result += lowercased(characters[index]);
    }
    return result;
}

// Forwards to the record type's list, so the filter and the records cannot name different
// platforms.
const std::array<PelyxPlatform, 3>& PelyxComponentCatalog::platforms() { return PelyxComponentInfo::platforms(); }
