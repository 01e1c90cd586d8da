/*
 * Attaches navigation items to content as marker elements, and collects them again for the
 * container that shows the content. collectItems walks down from a container's element, gathers
 * each marker it meets, and stops at nested containers according to the scope, recognising them by
 * the types registered at start-up. A process-wide counter moves when markers update or go and
 * when containers come or go, so a container can compare it with the value it last saw before
 * walking again.
 */
#include "Platform/UI/Navigation/internal/NavigationItems.h"

#include "Platform/UI/Extension/Modifier.h"
#include "Platform/UI/Extension/PresentationElement.h"
#include "Platform/UI/Navigation/internal/SearchRequest.h"

namespace ui::navigation {

namespace {

struct ItemData {
    View content;
    NavigationItem item;
};

std::uint64_t& itemChangeCount() {
    static std::uint64_t count = 0;
    return count;
}

class NavigationItemElement final : public detail::MarkerElement<NavigationItemElement, ItemData> {
public:
    ~NavigationItemElement() override { ++itemChangeCount(); }
    void update(detail::Evaluation& evaluation) override {
        // Counts every update, even one that brings an equal item: a container may collect once
        // too often, but does not miss a change.
        ++itemChangeCount();
        MarkerElement::update(evaluation);
    }
    std::string dumpName() const override { return "NavigationItem"; }
};

std::vector<std::pair<const TypeTag*, ContainerKind>>& containerTypes() {
    // Local to the function so that it exists by the first call: registrations run from
    // initialisers of constants in other source files, whose order relative to this one is not
    // fixed.
    static std::vector<std::pair<const TypeTag*, ContainerKind>> types;
    return types;
}

bool stopsAt(const detail::Element& element, ItemScope scope) {
    const std::optional<ContainerKind> kind = containerKindOf(element);
    if (!kind) return false;
    switch (scope) {
        // An inspector's columns stand inside the screen whose content they split: the content's
        // title and toolbar still belong to that screen's bar. A split view's columns are screens
        // of their own, which stop the collection themselves.
        case ItemScope::screen: return *kind != ContainerKind::columns;
        // Passes through screens and columns, so a destination declared inside a pushed screen or
        // a split column still reaches the stack around it.
        case ItemScope::stack: return *kind == ContainerKind::stack;
        case ItemScope::columns: return *kind == ContainerKind::columns;
    }
    return true;
}

// Visits an element before its children, so for the single-valued items the outermost wins: with
// two titles on the same content, the one applied last is the outer wrapper and is kept. Among
// siblings the first in child order wins. Toolbars and destinations are appended in the same
// outside-in order.
void gather(detail::Element& element, ItemScope scope, NavigationItems& items) {
    if (auto* marker = detail::elementAs<NavigationItemElement>(&element)) {
        const NavigationItem& item = marker->data().item;
        switch (item.kind) {
            case NavigationItem::Kind::title:
                if (!items.title) items.title = item.text;
                break;
            case NavigationItem::Kind::subtitle:
                if (!items.subtitle) items.subtitle = item.text;
                break;
            case NavigationItem::Kind::toolbar:
                items.toolbar.insert(items.toolbar.end(), item.toolbar.begin(), item.toolbar.end());
                break;
            case NavigationItem::Kind::search:
                if (!items.search) items.search = item.search;
                break;
            case NavigationItem::Kind::searchSuggestions:
                if (items.suggestions.isEmpty()) items.suggestions = item.suggestions;
                break;
            case NavigationItem::Kind::searchScopes:
                if (!items.scopes) items.scopes = item.search;
                break;
            case NavigationItem::Kind::searchSubmit:
                // Found outside in: the one nearer the content runs first, as a field's own
                // submit action runs before the screen's.
                if (item.action) items.searchSubmitActions.insert(items.searchSubmitActions.begin(), item.action);
                break;
            case NavigationItem::Kind::destination: items.destinations.push_back(item.destination); break;
            case NavigationItem::Kind::columnWidth:
                // Taken whole, not limit by limit: an outer item that sets only an ideal width
                // hides a minimum set further in.
                if (!items.width) items.width = item.width;
                break;
        }
    }
    auto* presentation = detail::elementAs<detail::PresentationElement>(&element);
    for (auto& child : element.children()) {
        // Layers of a presentation are skipped because their items belong to what is presented. A
        // nested container is skipped with everything below it, but a marker wrapped around that
        // container is its ancestor and has already been gathered for this one.
        if (!child || (presentation && presentation->isLayer(child.get())) || stopsAt(*child, scope)) continue;
        gather(*child, scope, items);
    }
}

}  // namespace

bool registerContainerType(const TypeTag& type, ContainerKind kind) {
    // Keeps the tag's address, so the tag must live as long as the program. The result lets a
    // constant's initialiser make the call.
    containerTypes().emplace_back(&type, kind);
    return true;
}

std::uint64_t itemChanges() { return itemChangeCount(); }

ContainerPresence::ContainerPresence() { ++itemChangeCount(); }

ContainerPresence::~ContainerPresence() { ++itemChangeCount(); }

std::optional<ContainerKind> containerKindOf(const detail::Element& element) {
    const TypeTag* type = &element.type();
    // Matches by tag address, so only the exact registered type counts, not a class derived from
    // it.
    for (const auto& [registered, kind] : containerTypes())
        if (registered == type) return kind;
    return std::nullopt;
}

View navigationItem(const View& content, NavigationItem item) {
    return detail::wrap<NavigationItemElement>(content, ItemData{{}, std::move(item)});
}

NavigationItems collectItems(detail::Element& root, ItemScope scope) {
    NavigationItems items;
    // Starts at the children: the root is usually a container itself and would otherwise stop its
    // own collection.
    for (auto& child : root.children())
        if (child && !stopsAt(*child, scope)) gather(*child, scope, items);
    // Suggestions, scopes and submit actions declared beside the search field join it.
    if (items.search && (!items.suggestions.isEmpty() || items.scopes || !items.searchSubmitActions.empty())) {
        // Works on a copy, since the request is shared with the marker that declared it; the next
        // collection must start from the declared one.
        auto merged = std::make_shared<SearchRequest>(*items.search);
        if (!items.suggestions.isEmpty()) merged->suggestions = items.suggestions;
        merged->submitActions = items.searchSubmitActions;
        if (items.scopes) {
            merged->scopeTitles = items.scopes->scopeTitles;
            merged->selectedScope = items.scopes->selectedScope;
            merged->selectScope = items.scopes->selectScope;
        }
        items.search = std::move(merged);
    }
    return items;
}

}  // namespace ui::navigation
