#pragma once

// What content tells the navigation container it is shown in: its title and subtitle,
// toolbar items, search field, navigation destinations and column widths. Content marks its
// views with these items; a container reads the items of its own content (not those of the
// containers nested in it, nor of presentations shown from it).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/UI/AnyHashable.h"
#include "Platform/UI/Navigation/Toolbar.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"

namespace ui::detail {
class Element;
}

namespace ui::navigation {

struct ToolbarEntry {
    ToolbarItemPlacement placement = ToolbarItemPlacement::automatic;
    View content;
};

// A destination of a navigation stack: the view for a path value it knows (nullopt when the
// value is of another kind).
using DestinationFunction = std::function<std::optional<View>(const AnyHashable&)>;

struct ColumnWidth {
    std::optional<double> minimum;
    std::optional<double> ideal;
    std::optional<double> maximum;
};

// The search field a screen asks for (see Searchable.h).
struct SearchRequest;

struct NavigationItem {
    enum class Kind : std::uint8_t {
        title,
        subtitle,
        toolbar,
        search,
        searchSuggestions,
        searchScopes,
        searchSubmit,
        destination,
        columnWidth
    };
    Kind kind = Kind::title;
    std::optional<Text> text;
    std::vector<ToolbarEntry> toolbar;
    std::shared_ptr<const SearchRequest> search;
    DestinationFunction destination;
    ColumnWidth width;
    View suggestions;
    std::function<void()> action;
};

View navigationItem(const View& content, NavigationItem item);

// The items found under `root`, the nearest to it first.
struct NavigationItems {
    std::optional<Text> title;
    std::optional<Text> subtitle;
    std::vector<ToolbarEntry> toolbar;
    std::shared_ptr<const SearchRequest> search;
    View suggestions;
    std::shared_ptr<const SearchRequest> scopes;             // the scopes part of a request
    std::vector<std::function<void()>> searchSubmitActions;  // the innermost first
    std::vector<DestinationFunction> destinations;
    std::optional<ColumnWidth> width;
};

// What a collection stops at besides nested navigation containers.
enum class ItemScope : std::uint8_t {
    screen,   // titles, toolbars, search: stop at screens and stacks nested inside
    stack,    // destinations: stop at nested stacks only
    columns,  // column widths: stop at nested split views and inspectors
};
NavigationItems collectItems(detail::Element& root, ItemScope scope);
// A count that grows whenever an item is declared, changed or gone anywhere, or a container
// came or went (collections stop at containers): a container whose descendants were refreshed
// collects its items again only when it moved.
std::uint64_t itemChanges();
// Held by each container's element, so its coming and going counts among the item changes.
class ContainerPresence {
public:
    ContainerPresence();
    ~ContainerPresence();
    ContainerPresence(const ContainerPresence&) = delete;
    ContainerPresence& operator=(const ContainerPresence&) = delete;
};

// The elements of navigation containers, which end collections: a screen (a bar with its
// content), a stack, or columns (a split view, an inspector).
enum class ContainerKind : std::uint8_t { screen, stack, columns };
// Each container's element type registers its kind once (at start-up), so walks over the
// tree compare an element's type with the few registered rather than cast every element.
bool registerContainerType(const TypeTag& type, ContainerKind kind);
// The kind of container `element` is, if it is one.
std::optional<ContainerKind> containerKindOf(const detail::Element& element);

}  // namespace ui::navigation
