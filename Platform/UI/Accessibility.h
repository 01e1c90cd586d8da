#pragma once

// The accessibility tree a window exposes (and tests inspect): elements with a role, label,
// value, hint, identifier, traits, frame and actions. Views get sensible defaults (text is
// static text labelled with its string, a button is labelled with its label's text, a symbol
// image with its name's words); modifiers refine them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/Geometry.h"

namespace ui {

struct AccessibilityTraits {
    std::uint32_t bits = 0;

    static const AccessibilityTraits isButton, isHeader, isSelected, isLink, isImage, isStaticText, isSearchField,
        isModal, isToggle, isSummaryElement, updatesFrequently, playsSound, isKeyboardKey, startsMediaSession,
        allowsDirectInteraction, causesPageTurn, isTabBar;

    constexpr AccessibilityTraits() = default;
    constexpr explicit AccessibilityTraits(std::uint32_t bits) : bits(bits) {}
    constexpr AccessibilityTraits operator|(AccessibilityTraits other) const {
        return AccessibilityTraits(bits | other.bits);
    }
    constexpr bool contains(AccessibilityTraits other) const {
        return (bits & other.bits) == other.bits && other.bits != 0;
    }
    constexpr AccessibilityTraits removing(AccessibilityTraits other) const {
        return AccessibilityTraits(bits & ~other.bits);
    }
    friend constexpr bool operator==(AccessibilityTraits, AccessibilityTraits) = default;
    // "button, header" for dumps.
    std::string description() const;
};
inline constexpr AccessibilityTraits AccessibilityTraits::isButton{1u << 0};
inline constexpr AccessibilityTraits AccessibilityTraits::isHeader{1u << 1};
inline constexpr AccessibilityTraits AccessibilityTraits::isSelected{1u << 2};
inline constexpr AccessibilityTraits AccessibilityTraits::isLink{1u << 3};
inline constexpr AccessibilityTraits AccessibilityTraits::isImage{1u << 4};
inline constexpr AccessibilityTraits AccessibilityTraits::isStaticText{1u << 5};
inline constexpr AccessibilityTraits AccessibilityTraits::isSearchField{1u << 6};
inline constexpr AccessibilityTraits AccessibilityTraits::isModal{1u << 7};
inline constexpr AccessibilityTraits AccessibilityTraits::isToggle{1u << 8};
inline constexpr AccessibilityTraits AccessibilityTraits::isSummaryElement{1u << 9};
inline constexpr AccessibilityTraits AccessibilityTraits::updatesFrequently{1u << 10};
inline constexpr AccessibilityTraits AccessibilityTraits::playsSound{1u << 11};
inline constexpr AccessibilityTraits AccessibilityTraits::isKeyboardKey{1u << 12};
inline constexpr AccessibilityTraits AccessibilityTraits::startsMediaSession{1u << 13};
inline constexpr AccessibilityTraits AccessibilityTraits::allowsDirectInteraction{1u << 14};
inline constexpr AccessibilityTraits AccessibilityTraits::causesPageTurn{1u << 15};
inline constexpr AccessibilityTraits AccessibilityTraits::isTabBar{1u << 16};

// What kind of element it is, as assistive technologies present it.
enum class AccessibilityRole : std::uint8_t {
    group,
    staticText,
    image,
    button,
    link,
    toggle,
    slider,
    textField,
    list,
    cell,
    tabGroup,
    scrollArea,
    progressIndicator,
    popUpButton,
    menu,
    menuItem,
    window,
    other,
};
std::string roleName(AccessibilityRole role);

enum class AnnouncementPriority : std::uint8_t { low, default_, high };

// Where the value of an element that has a number (a slider, a progress bar) lies, and how
// far one increment or decrement moves it (0: the element is not adjusted in steps).
struct AccessibilityValueRange {
    double lower = 0;
    double upper = 0;
    double current = 0;
    double step = 0;
    friend bool operator==(const AccessibilityValueRange&, const AccessibilityValueRange&) = default;
};

// One element of the tree. Frames are in window points.
struct AccessibilityNode {
    AccessibilityRole role = AccessibilityRole::group;
    std::string label;
    std::string value;
    std::string hint;
    std::string identifier;
    AccessibilityTraits traits;
    Rect frame;
    bool isEnabled = true;
    bool isFocused = false;
    bool isAdjustable = false;
    bool hasDefaultAction = false;
    std::optional<AccessibilityValueRange> range;
    // Whether the value can be set to a number within the range directly (not only stepped).
    bool isValueSettable = false;
    std::vector<std::string> customActions;
    double sortPriority = 0;
    std::vector<AccessibilityNode> children;
    // Identifies the element for actions (WindowRoot::performAccessibilityAction).
    std::uint64_t elementId = 0;
};

// Whether any of `nodes` or their descendants is focused.
bool holdsFocusedNode(const std::vector<AccessibilityNode>& nodes);

class AccessibilityTree {
public:
    AccessibilityNode root;
    // One element per line, indented by depth: role "label" value=... id=... [traits].
    std::string dump() const;
};

enum class AccessibilityActionKind : std::uint8_t { activate, increment, decrement, custom, focus };

// Posts a spoken announcement through the application's services (recorded by TestHost).
void announce(const std::string& text, AnnouncementPriority priority = AnnouncementPriority::default_);

}  // namespace ui
