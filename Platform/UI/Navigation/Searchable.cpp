/*
 * Turns the search modifiers into navigation items attached to the content, and builds the search
 * field itself from a SearchRequest that holds text, scopes, suggestions and submit actions. Focus
 * drives the field: it draws the ring, opens the suggestion list and is mirrored into the caller's
 * presented binding when there is one. A chosen suggestion reaches the text through a setter
 * placed in the environment of the list, which writes the text and then drops the focus, and that
 * closes the list again.
 */
#include "Platform/UI/Navigation/Searchable.h"

#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Controls/ButtonStyles.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Look/ControlLook.h"
#include "Platform/UI/Look/PlatformText.h"
#include "Platform/UI/Navigation/internal/NavigationItems.h"
#include "Platform/UI/Navigation/internal/SearchRequest.h"
#include "Platform/UI/Presentation.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Stacks.h"

namespace ui {

namespace {

// What a suggestion row writes when chosen: the search text's setter, given to the rows.
struct SearchCompletionKey {
    using Value = std::function<void(const std::string&)>;
    // No setter means that the row is not inside a suggestion list; the row then shows its plain
    // label.
    static Value defaultValue() { return nullptr; }
};

// The frame stretches to the full width and the content shape covers it, so a click beside the
// label still chooses the row even though its background is clear.
struct CompletionRowStyle : ButtonStyle {
    View makeBody(Context& cx, const ButtonStyleConfiguration& configuration) const override {
        return configuration.label.padding(EdgeSet::horizontal, 10)
            .frame({.maxWidth = infinity, .minHeight = 22, .alignment = Alignment::leading})
            .background(configuration.isPressed ? controls::controlPalette(cx.environment()).track : Color::clear)
            .contentShape(Rectangle());
    }
};

// Built anew from the request on each pass; what it keeps between passes is the focus state, while
// the text lives in the caller's binding.
struct SearchField : Component<SearchField> {
    navigation::SearchRequest request;

    View body(Context& cx) const {
        const EnvironmentValues& environment = cx.environment();
        const controls::ControlPalette& palette = controls::controlPalette(environment);
        auto focus = cx.focusState("focus");
        const bool isFocused = focus.get();
        const std::string text = request.text.get();
        // A copy of the binding for the callbacks below, which run after body() has returned and
        // so must not refer to the request.
        auto textBinding = request.text;

        // With no text this is an empty view, so the row keeps three children in the same order
        // whether or not there is something to clear.
        View clear = text.empty()
                         ? View()
                         : View(Button(Image::system("xmark.circle.fill").foregroundStyle(ShapeStyle::tertiary),
                                       [textBinding] { textBinding.set(""); })
                                    .buttonStyle(PlainButtonStyle{})
                                    .accessibilityLabel(controls::platformText("Clear", cx.environment())));
        // The default prompt is the platform's word, in the window's language.
        const std::string prompt = controls::platformText(request.prompt, environment);
        const RoundedRectangle shape(6, RoundedCornerStyle::continuous);
        // The prompt serves as both the placeholder and the field's label. In a sidebar the field
        // may grow to the column's width; elsewhere it stops at 240 points.
        View field =
            HStack(VerticalAlignment::center, 4,
                   {Image::system("magnifyingglass").foregroundStyle(ShapeStyle::secondary).accessibilityHidden(true),
                    submitting(TextField(prompt, request.text, Text(prompt))
                                   .textFieldStyle(TextFieldStyle::plain)
                                   .focused(focus)
                                   .accessibilityAddTraits(AccessibilityTraits::isSearchField)),
                    clear})
                .padding(EdgeSet::horizontal, 7)
                .frame({.minWidth = 140,
                        .idealWidth = 220,
                        .maxWidth = request.isInSidebar ? infinity : 240,
                        .minHeight = 24})
                .background(shape.fill(palette.field))
                .overlay(shape.strokeBorder(palette.fieldStroke, 1).allowsHitTesting(false))
                .overlay(controls::focusRing(shape, isFocused, environment));

        // isPresented follows the focus, and a write of true focuses the field.
        if (request.isPresented) {
            auto presented = *request.isPresented;
            // Both directions react to changes only, so they do not chase each other: gaining
            // focus writes true, the second watch then sets a focus that is already there, and
            // nothing further changes.
            field = field.onChange(isFocused, [presented](const bool&, const bool& now) { presented.set(now); })
                        .onChange(presented.get(), [focus](const bool&, const bool& now) {
                            // A false is ignored here, since the one written by the first watch
                            // comes from a focus that is already gone.
                            if (now) focus.set(true);
                        });
        }

        View scopes;
        if (!request.scopeTitles.empty()) {
            std::vector<PickerOption<std::size_t>> options;
            // The picker works on positions, so the type of the caller's scopes stays out of this
            // component: choosing the second of two titles calls selectScope with 1.
            for (std::size_t i = 0; i < request.scopeTitles.size(); ++i)
                options.emplace_back(i, request.scopeTitles[i]);
            auto selected = request.selectedScope;
            auto select = request.selectScope;
            // When the caller's value is none of the scopes, selected() is empty and the largest
            // size_t stands in. It equals no option's index, so no segment is chosen.
            Binding<std::size_t> scope([selected] { return selected().value_or(std::size_t(-1)); },
                                       [select](const std::size_t& index) { select(index); });
            scopes = Picker("Scope", scope, std::move(options)).pickerStyle(PickerStyle::segmented).labelsHidden();
        }

        // Having suggestions is not enough: the list also needs the focus, so dropping the focus
        // is how the code below closes it.
        const bool showsSuggestions = isFocused && !request.suggestions.isEmpty();
        // The text is written first and the focus dropped after, which takes showsSuggestions to
        // false on the next pass.
        auto complete = [textBinding, focus](const std::string& completion) {
            textBinding.set(completion);
            focus.set(false);
        };
        View suggestions = request.suggestions;
        const std::string suggestionsLabel = controls::platformText("Suggestions", cx.environment());
        // Everything is captured by value because the closure may be called after body() has
        // returned; this copies the palette too, although the local name is a reference.
        View anchored = field.presentation(showsSuggestions, [suggestions, complete, palette, focus, suggestionsLabel] {
            const RoundedRectangle panel(8, RoundedCornerStyle::continuous);
            return Presentation{
                .content = VStack(HorizontalAlignment::leading, 0, {suggestions})
                               .environment<SearchCompletionKey>(complete)
                               .padding(EdgeSet::vertical, 4)
                               .frame({.minWidth = 220, .alignment = Alignment::leading})
                               .fixedSize()
                               .background(panel.fill(palette.panel).shadow(palette.scrim, 10, 0, 3))
                               .accessibilityElement(AccessibilityChildBehavior::contain)
                               .accessibilityLabel(suggestionsLabel),
                .placement = PresentationPlacement::anchored(Edge::bottom, HorizontalAlignment::leading),
                // A list under the field, not a menu: clicks elsewhere (the clear button) work as
                // usual; it goes when the field loses focus, a row is chosen, or on Escape.
                .isModal = false,
                .dismissesOnOutsideClick = false,
                .dismissesOnEscape = true,
                .onDismissRequest = [focus] { focus.set(false); }};
        });
        // Without scopes the field is returned alone, so no empty child adds 8 points of spacing
        // before it.
        return scopes.isEmpty() ? anchored : View(HStack(VerticalAlignment::center, 8, {scopes, anchored}));
    }

    // The field drawn in the bar lies outside the screen's content, so the submit actions the
    // screen declared for its search go with the request; Return runs them as it runs a
    // field's own, once per press.
    View submitting(View field) const {
        if (request.submitActions.empty()) return field;
        // The actions are copied into the closure and run in the order the request holds them.
        return field.onSubmit([actions = request.submitActions] {
            for (const auto& action : actions) action();
        });
    }
};

// One suggestion in the list. It does not know the field it belongs to and finds the setter
// through the environment, so it can sit at any depth inside the suggestions.
struct SearchCompletionRow : Component<SearchCompletionRow> {
    View label;
    std::string completion;

    View body(Context& cx) const {
        auto complete = cx.environment().get<SearchCompletionKey>();
        if (!complete) return label;
        // The init capture copies the string, so the button's action does not depend on this
        // component still being there.
        return Button(label, [complete, completion = completion] { complete(completion); })
            .buttonStyle(CompletionRowStyle{});
    }
};

// Shared by the applySearchable overloads. It fills in just the text, presentation, prompt and
// placement; suggestions, scopes and submit actions stay empty here because their own modifiers
// attach them as separate items.
View searchable(const View& content, Binding<std::string> text, std::optional<Binding<bool>> isPresented,
                SearchFieldPlacement placement, std::string prompt) {
    auto request = std::make_shared<navigation::SearchRequest>(
        navigation::SearchRequest{.text = std::move(text),
                                  .isPresented = std::move(isPresented),
                                  .prompt = std::move(prompt),
                                  .isInSidebar = placement == SearchFieldPlacement::sidebar,
                                  .suggestions = View(),
                                  .scopeTitles = {},
                                  .selectedScope = nullptr,
                                  .selectScope = nullptr,
                                  .submitActions = {}});
    return navigation::navigationItem(content,
                                      {.kind = navigation::NavigationItem::Kind::search, .search = std::move(request)});
}

}  // namespace

namespace navigation {
View searchBarField(const SearchRequest& request) { return SearchField{.request = request}; }
}  // namespace navigation

View applySearchable(const View& content, Binding<std::string> text, std::string prompt) {
    // With no presented binding the field skips both focus watches, and its focus stays its own
    // affair.
    return searchable(content, std::move(text), std::nullopt, SearchFieldPlacement::automatic, std::move(prompt));
}

View applySearchable(const View& content, Binding<std::string> text, SearchFieldPlacement placement,
                     std::string prompt) {
    return searchable(content, std::move(text), std::nullopt, placement, std::move(prompt));
}

View applySearchable(const View& content, Binding<std::string> text, Binding<bool> isPresented,
                     SearchFieldPlacement placement, std::string prompt) {
    return searchable(content, std::move(text), std::move(isPresented), placement, std::move(prompt));
}

View applySearchSuggestions(const View& content, View suggestions) {
    return navigation::navigationItem(
        content, {.kind = navigation::NavigationItem::Kind::searchSuggestions, .suggestions = std::move(suggestions)});
}

// Attaches one action per call and replaces nothing here, so a screen can declare several; the
// request carries them as a list.
View applySearchSubmit(const View& content, std::function<void()> action) {
    return navigation::navigationItem(
        content, {.kind = navigation::NavigationItem::Kind::searchSubmit, .action = std::move(action)});
}

View applySearchCompletion(const View& content, std::string completion) {
    return SearchCompletionRow{.label = content, .completion = std::move(completion)};
}

namespace detail {
// Reuses SearchRequest to carry the scopes alone. The text is a constant binding that only fills
// the required member, as the caller's text travels with the search item. The two functions
// translate between the caller's values and positions in `titles`, so both must keep the same
// order.
View searchScopes(const View& content, std::vector<std::string> titles,
                  std::function<std::optional<std::size_t>()> selected, std::function<void(std::size_t)> select) {
    auto scopes = std::make_shared<navigation::SearchRequest>(
        navigation::SearchRequest{.text = Binding<std::string>::constant(""),
                                  .isPresented = std::nullopt,
                                  .prompt = {},
                                  .isInSidebar = false,
                                  .suggestions = View(),
                                  .scopeTitles = std::move(titles),
                                  .selectedScope = std::move(selected),
                                  .selectScope = std::move(select),
                                  .submitActions = {}});
    return navigation::navigationItem(
        content, {.kind = navigation::NavigationItem::Kind::searchScopes, .search = std::move(scopes)});
}
}  // namespace detail

}  // namespace ui
