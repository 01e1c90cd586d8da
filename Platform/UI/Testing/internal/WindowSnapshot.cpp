#include "Platform/UI/Testing/internal/WindowSnapshot.h"

#include <unordered_map>
#include <unordered_set>

#include "Platform/UI/Extension/Element.h"
#include "Platform/UI/Extension/RenderContext.h"
#include "Platform/UI/Testing/internal/OperationComparison.h"
#include "Platform/UI/internal/AccessibilityElements.h"
#include "Platform/UI/internal/LayoutDump.h"
#include "Platform/UI/internal/WindowState.h"

namespace ui::detail {

namespace {

bool isCloseRect(const Rect& a, const Rect& b) {
    return isClose(a.x(), b.x()) && isClose(a.y(), b.y()) && isClose(a.width(), b.width()) &&
           isClose(a.height(), b.height());
}

// --- Naming ------------------------------------------------------------------------------------

// The element and its ancestors, outermost first: the views' names, and the accessibility
// identifiers around them, which tests and people find them by.
std::string pathOf(const Element& element) {
    std::vector<std::string> names;
    for (const Element* e = &element; e && e->parent(); e = e->parent()) {
        const auto* marker = dynamic_cast<const AccessibilityModifierElement*>(e);
        if (marker && marker->identifier())
            names.push_back("#" + *marker->identifier());
        else if (!marker)
            names.push_back(e->dumpName());
    }
    // A deep element's ancestors run to dozens: the outermost few say which screen, the
    // innermost which part of it.
    constexpr std::size_t outermost = 4;
    constexpr std::size_t innermost = 12;
    std::string path;
    for (std::size_t i = names.size(); i-- > 0;) {
        const std::size_t fromTop = names.size() - 1 - i;
        if (fromTop == outermost && i >= innermost) {
            path += " > …";
            i = innermost;
            continue;
        }
        path += (path.empty() ? "" : " > ") + names[i];
    }
    return path;
}

// The element that drew operation `index` of the window's last (whole) render: the innermost
// whose recorded range holds it.
const Element* drawerOf(const WindowState& window, std::size_t index) {
    const Element* found = nullptr;
    for (const RenderRecord& record : window.renderRecords)
        if (record.element && record.operations <= index && index < record.operationsEnd) found = record.element;
    return found;
}

std::string nodeName(const AccessibilityNode& node) {
    std::string name = roleName(node.role);
    if (!node.label.empty()) name += " \"" + node.label + "\"";
    if (!node.identifier.empty()) name += " #" + node.identifier;
    return name;
}

// --- Drawing -------------------------------------------------------------------------------------

// The operation as the display list's dump reads it, with its full text where it draws text.
std::string describe(const display::Operation& operation) {
    DisplayList one;
    one.append(operation);
    std::string text = one.dump();
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    if (const auto* drawn = std::get_if<display::DrawText>(&operation); drawn && drawn->layout) {
        const TextLayout& layout = *drawn->layout;
        text += " in " + dumpNumber(layout.size.width) + "x" + dumpNumber(layout.size.height) + ", " +
                std::to_string(layout.lineCount()) + (layout.lineCount() == 1 ? " line" : " lines") +
                (layout.isTruncated ? ", truncated" : "") +
                (layout.request.width ? ", width " + dumpNumber(*layout.request.width) : "");
    }
    return text;
}

// The pushes (transforms, clips, layers) open at `index`, outermost first.
std::string openPushes(const DisplayList& list, std::size_t index) {
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < index && i < list.operations.size(); ++i) {
        const auto& operation = list.operations[i];
        if (std::holds_alternative<display::Pop>(operation)) {
            if (!open.empty()) open.pop_back();
        } else if (std::holds_alternative<display::PushTransform>(operation) ||
                   std::holds_alternative<display::PushClip>(operation) ||
                   std::holds_alternative<display::PushLayer>(operation)) {
            open.push_back(i);
        }
    }
    std::string text;
    for (std::size_t i : open) text += (text.empty() ? "" : " > ") + describe(list.operations[i]);
    return text;
}

std::optional<UpdateDifference> drawingDifference(const DisplayList& updated, const DisplayList& whole,
                                                  const WindowState& window) {
    const std::size_t common = std::min(updated.size(), whole.size());
    std::size_t index = 0;
    while (index < common && isSameOperation(updated.operations[index], whole.operations[index])) ++index;
    if (index == updated.size() && index == whole.size()) return std::nullopt;
    UpdateDifference difference{.kind = UpdateDifference::Kind::drawing, .what = "operation " + std::to_string(index)};
    const Element* drawer = index < whole.size() ? drawerOf(window, index) : nullptr;
    difference.where = drawer ? pathOf(*drawer) : "the window";
    const std::string pushes = openPushes(whole, index);
    if (!pushes.empty()) difference.where += ", under " + pushes;
    difference.updated = index < updated.size() ? describe(updated.operations[index]) : "nothing more";
    difference.whole = index < whole.size() ? describe(whole.operations[index]) : "nothing more";
    return difference;
}

// --- Layout ----------------------------------------------------------------------------------------

void collect(const Element& element, std::size_t depth, std::vector<WindowSnapshot::Placed>& out) {
    std::size_t childDepth = depth;
    if (!element.isTransparent()) {
        out.push_back({&element, &element.type(), element.frame(), depth});
        childDepth = depth + 1;
    }
    for (const auto& child : element.children())
        if (child) collect(*child, childDepth, out);
}

bool isSameSize(const Rect& a, const Rect& b) {
    return isClose(a.width(), b.width()) && isClose(a.height(), b.height());
}

// Where the layouts part, among the elements both hold: sizes first, at the innermost element
// of the first subtree whose size differs (a size kept from before changes the sizes of the
// elements around it and where their neighbours stand), then places. Elements only one of them
// holds (rows a lazy stack made ready beyond what it shows) are left to the drawing and the
// accessibility tree, which show what a person meets of them.
std::optional<UpdateDifference> layoutDifference(const std::vector<WindowSnapshot::Placed>& updated,
                                                 const std::vector<WindowSnapshot::Placed>& whole,
                                                 const WindowState& window) {
    std::unordered_map<const Element*, const WindowSnapshot::Placed*> before;
    before.reserve(updated.size());
    for (const auto& each : updated) before.emplace(each.element, &each);
    // Elements the whole evaluation drew: the frames of the others (a hidden column, a
    // candidate a ViewThatFits did not choose, what a scroll view shows nothing of) are what
    // some earlier layout left, which nobody sees.
    std::unordered_set<const Element*> drawn;
    drawn.reserve(window.renderRecords.size());
    for (const RenderRecord& record : window.renderRecords) drawn.insert(record.element);
    // The frame the updates left to each element of the whole tree, where they left one.
    std::vector<const Rect*> updatedFrames(whole.size(), nullptr);
    for (std::size_t i = 0; i < whole.size(); ++i)
        if (const auto found = before.find(whole[i].element);
            found != before.end() && found->second->type == whole[i].type && drawn.count(whole[i].element))
            updatedFrames[i] = &found->second->frame;
    const auto differs = [&](std::size_t i, auto isSame) {
        return updatedFrames[i] && !isSame(*updatedFrames[i], whole[i].frame);
    };
    const auto framed = [&](std::size_t i) {
        return UpdateDifference{.kind = UpdateDifference::Kind::layout,
                                .where = pathOf(*whole[i].element),
                                .what = "frame",
                                .updated = dumpFrame(*updatedFrames[i]),
                                .whole = dumpFrame(whole[i].frame)};
    };
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (!differs(i, isSameSize)) continue;
        // Down to the innermost: the first element below whose size differs, again and again.
        for (std::size_t inner = i, next = i + 1; next < whole.size() && whole[next].depth > whole[inner].depth; ++next)
            if (differs(next, isSameSize)) {
                i = inner = next;
            }
        return framed(i);
    }
    for (std::size_t i = 0; i < whole.size(); ++i)
        if (differs(i, isCloseRect)) return framed(i);
    return std::nullopt;
}

// --- Accessibility ---------------------------------------------------------------------------------

std::string traitsText(AccessibilityTraits traits) {
    const std::string text = traits.description();
    return text.empty() ? "none" : text;
}

std::string rangeText(const std::optional<AccessibilityValueRange>& range) {
    if (!range) return "none";
    return dumpNumber(range->current) + " in " + dumpNumber(range->lower) + "..." + dumpNumber(range->upper) + " by " +
           dumpNumber(range->step);
}

std::string listText(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
    return "[" + text + "]";
}

std::string childrenText(const AccessibilityNode& node) {
    std::string text;
    for (const AccessibilityNode& child : node.children) text += (text.empty() ? "" : ", ") + nodeName(child);
    return "[" + text + "]";
}

bool isCloseRange(const std::optional<AccessibilityValueRange>& a, const std::optional<AccessibilityValueRange>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (isClose(a->lower, b->lower) && isClose(a->upper, b->upper) && isClose(a->current, b->current) &&
                  isClose(a->step, b->step));
}

std::optional<UpdateDifference> nodeDifference(const AccessibilityNode& a, const AccessibilityNode& b,
                                               const std::string& path) {
    // Named as the updates left it, as the test found it.
    const std::string where = path.empty() ? nodeName(a) : path + " > " + nodeName(a);
    const auto differs = [&](const char* what, std::string updated, std::string whole) {
        return UpdateDifference{UpdateDifference::Kind::accessibility, where, what, std::move(updated),
                                std::move(whole)};
    };
    if (a.role != b.role) return differs("role", roleName(a.role), roleName(b.role));
    if (a.label != b.label) return differs("label", a.label, b.label);
    if (a.value != b.value) return differs("value", a.value, b.value);
    if (a.hint != b.hint) return differs("hint", a.hint, b.hint);
    if (a.identifier != b.identifier) return differs("identifier", a.identifier, b.identifier);
    if (a.traits != b.traits) return differs("traits", traitsText(a.traits), traitsText(b.traits));
    if (!isCloseRect(a.frame, b.frame)) return differs("frame", dumpFrame(a.frame), dumpFrame(b.frame));
    const auto yesNo = [](bool value) { return std::string(value ? "yes" : "no"); };
    if (a.isEnabled != b.isEnabled) return differs("enabled", yesNo(a.isEnabled), yesNo(b.isEnabled));
    if (a.isFocused != b.isFocused) return differs("focused", yesNo(a.isFocused), yesNo(b.isFocused));
    if (a.isAdjustable != b.isAdjustable) return differs("adjustable", yesNo(a.isAdjustable), yesNo(b.isAdjustable));
    if (a.hasDefaultAction != b.hasDefaultAction)
        return differs("default action", yesNo(a.hasDefaultAction), yesNo(b.hasDefaultAction));
    if (!isCloseRange(a.range, b.range)) return differs("range", rangeText(a.range), rangeText(b.range));
    if (a.isValueSettable != b.isValueSettable)
        return differs("settable value", yesNo(a.isValueSettable), yesNo(b.isValueSettable));
    if (a.customActions != b.customActions)
        return differs("custom actions", listText(a.customActions), listText(b.customActions));
    if (!isClose(a.sortPriority, b.sortPriority))
        return differs("sort priority", dumpNumber(a.sortPriority), dumpNumber(b.sortPriority));
    const std::size_t common = std::min(a.children.size(), b.children.size());
    for (std::size_t i = 0; i < common; ++i)
        if (auto found = nodeDifference(a.children[i], b.children[i], where)) return found;
    if (a.children.size() != b.children.size()) return differs("children", childrenText(a), childrenText(b));
    return std::nullopt;
}

}  // namespace

WindowSnapshot WindowSnapshot::take(WindowState& window) {
    WindowSnapshot snapshot;
    window.settleMoves();
    if (window.root) collect(*window.root, 0, snapshot.elements);
    snapshot.displayList = window.displayList;
    snapshot.accessibility = window.accessibilityTree();
    return snapshot;
}

std::optional<UpdateDifference> firstDifference(const WindowSnapshot& updated, const WindowSnapshot& whole,
                                                WindowState& window) {
    if (auto found = layoutDifference(updated.elements, whole.elements, window)) return found;
    if (auto found = drawingDifference(updated.displayList, whole.displayList, window)) return found;
    return nodeDifference(updated.accessibility.root, whole.accessibility.root, "");
}

}  // namespace ui::detail
