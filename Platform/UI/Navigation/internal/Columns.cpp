#include "Platform/UI/Navigation/internal/Columns.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Event.h"
#include "Platform/UI/Extension/BuildAgain.h"
#include "Platform/UI/Extension/DataNode.h"
#include "Platform/UI/Extension/Modifier.h"
#include "Platform/UI/Extension/ShownWhen.h"
#include "Platform/UI/Gesture.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/Look/PlatformText.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Stacks.h"

namespace ui::navigation {

namespace {

struct SlotData {
    View content;
    std::size_t index = 0;
};

// Marks where a column's content is, so its width limits can be read.
class ColumnSlotElement final : public detail::MarkerElement<ColumnSlotElement, SlotData> {};

void findSlots(detail::Element& element, std::vector<ColumnSlotElement*>& slots) {
    for (auto& child : element.children()) {
        if (!child) continue;
        if (auto* slot = dynamic_cast<ColumnSlotElement*>(child.get()))
            slots.push_back(slot);
        else
            findSlots(*child, slots);
    }
}

// What the row knows of each of its subviews, in order.
struct RowSlot {
    enum class Kind : std::uint8_t { divider, fixed, flexible, hidden };
    Kind kind = Kind::fixed;
    double width = 0;    // a fixed column's chosen width, a divider's width
    double minimum = 0;  // what a fixed column may shrink to
};

// A flexible column without a minimum of its own keeps this much before the fixed columns beside
// it give up width, so a narrow window still shows a useful detail column.
constexpr double flexibleColumnMinimum = 320;

// Lays the columns side by side. Fixed columns keep their chosen widths while the flexible column
// keeps its minimum; in a narrower row they give up width together, in proportion to what each
// can give, down to their own minimums, and the flexible column takes what is left (never less
// than nothing, so the row never overflows the width it is given). Columns nested in the
// flexible column (a screen with its inspector) count with their minimums, so the outer columns
// give way for them too.
struct ColumnRowLayout final : Layout {
    std::vector<RowSlot> slots;

    // What the flexible column needs, columns nested in it included.
    std::function<double()> flexibleMinimum;

    // The widths the subviews get in a row of `total` points.
    std::vector<double> widths(double total) const {
        std::vector<double> result(slots.size(), 0);
        double taken = 0, canGive = 0, needed = 0;
        std::optional<std::size_t> flexible;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const RowSlot& slot = slots[i];
            switch (slot.kind) {
                case RowSlot::Kind::divider:
                case RowSlot::Kind::fixed:
                    result[i] = slot.width;
                    taken += slot.width;
                    if (slot.kind == RowSlot::Kind::fixed) canGive += std::max(0.0, slot.width - slot.minimum);
                    break;
                case RowSlot::Kind::flexible:
                    flexible = i;
                    needed = flexibleMinimum ? flexibleMinimum() : flexibleColumnMinimum;
                    break;
                case RowSlot::Kind::hidden: break;
            }
        }
        const double overflow = taken + needed - total;
        if (overflow > 0 && canGive > 0) {
            const double share = std::min(1.0, overflow / canGive);
            for (std::size_t i = 0; i < slots.size(); ++i)
                if (slots[i].kind == RowSlot::Kind::fixed) {
                    const double given = std::max(0.0, slots[i].width - slots[i].minimum) * share;
                    result[i] -= given;
                    taken -= given;
                }
        }
        if (flexible) result[*flexible] = std::max(0.0, total - taken);
        return result;
    }

    Size sizeThatFits(const ProposedSize& proposal, const LayoutSubviews& subviews) const override {
        const std::optional<double> height =
            proposal.height && std::isfinite(*proposal.height) ? proposal.height : std::nullopt;
        double width = 0;
        if (proposal.width && std::isfinite(*proposal.width)) {
            width = *proposal.width;
        } else {
            for (std::size_t i = 0; i < slots.size(); ++i)
                width += slots[i].kind == RowSlot::Kind::flexible
                             ? subviews[i].sizeThatFits({std::nullopt, height}).width
                             : slots[i].width;
        }
        double tallest = height.value_or(0);
        if (!height) {
            const std::vector<double> placed = widths(width);
            for (std::size_t i = 0; i < slots.size(); ++i)
                tallest = std::max(tallest, subviews[i].sizeThatFits({placed[i], std::nullopt}).height);
        }
        return {width, tallest};
    }

    void placeSubviews(const Rect& bounds, const ProposedSize&, const LayoutSubviews& subviews) const override {
        const std::vector<double> placed = widths(bounds.width());
        double x = bounds.x();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            subviews[i].place({x, bounds.y()}, UnitPoint::topLeading, ProposedSize{placed[i], bounds.height()});
            x += placed[i];
        }
    }
};

class ColumnsElement final
    : public detail::DataElement<ColumnsElement, std::vector<ColumnSpec>, detail::WrapperElement> {
public:
    std::string dumpName() const override { return "Columns"; }

    // What the shown columns need at their minimums, the columns nested in the flexible one included.
    double minimumWidth() const {
        double sum = 0;
        std::size_t shown = 0;
        for (std::size_t i = 0; i < data().size() && i < limits_.size(); ++i) {
            const ColumnSpec& spec = data()[i];
            if (!spec.isShown) continue;
            ++shown;
            if (spec.isFlexible)
                sum += flexibleMinimum(i);
            else
                sum += fixedMinimum(i);
        }
        return sum + double(shown > 0 ? shown - 1 : 0);  // the dividers
    }

    void update(detail::Evaluation& evaluation) override {
        const auto& specs = data();
        limits_.resize(specs.size());
        widths_.resize(specs.size());
        for (std::size_t i = 0; i < specs.size(); ++i) limits_[i] = specs[i].defaults;
        rebuild(evaluation);
        if (readLimits()) detail::buildAgain(evaluation, [&] { rebuild(evaluation); });
        registerWithEnclosingRow();
    }

private:
    // The limits the columns' content sets, over the defaults; true when a limit or a width changed.
    bool readLimits() {
        std::vector<ColumnSlotElement*> slots;
        findSlots(*this, slots);
        bool isChanged = false;
        for (ColumnSlotElement* slot : slots) {
            const std::size_t i = slot->data().index;
            if (i >= limits_.size()) continue;
            ColumnWidth limits = data()[i].defaults;
            if (const auto set = collectItems(*slot, ItemScope::columns).width) {
                if (set->minimum) limits.minimum = set->minimum;
                if (set->ideal) limits.ideal = set->ideal;
                if (set->maximum) limits.maximum = set->maximum;
            }
            const ColumnWidth& was = limits_[i];
            const bool areLimitsChanged =
                was.minimum != limits.minimum || was.ideal != limits.ideal || was.maximum != limits.maximum;
            limits_[i] = limits;
            const double before = widths_[i].value_or(-1);
            widths_[i] = clamp(i, widths_[i].value_or(limits.ideal.value_or(limits.minimum.value_or(200))));
            isChanged = isChanged || areLimitsChanged || before != *widths_[i];
        }
        return isChanged;
    }

    // A fixed column's chosen width, and what it gives up to in a narrow row (a column without a
    // minimum keeps its width).
    double fixedWidth(std::size_t index) const { return widths_[index].value_or(limits_[index].ideal.value_or(200)); }
    double fixedMinimum(std::size_t index) const {
        const double width = fixedWidth(index);
        return std::min(width, limits_[index].minimum.value_or(width));
    }

    double flexibleMinimum(std::size_t index) const {
        double nested = 0;
        if (auto found = nested_.find(index); found != nested_.end() && !found->second.alive.expired())
            nested = found->second.columns->minimumWidth();
        return std::max({limits_[index].minimum.value_or(0), flexibleColumnMinimum, nested});
    }

    // Columns inside one of an enclosing row's columns (a screen with its inspector in a split
    // view's detail) tell that row, which counts their minimums.
    void registerWithEnclosingRow() {
        const ColumnSlotElement* slot = nullptr;
        for (detail::Element* e = parent(); e; e = e->parent()) {
            if (!slot) slot = dynamic_cast<const ColumnSlotElement*>(e);
            if (auto* row = dynamic_cast<ColumnsElement*>(e)) {
                if (slot) row->nested_[slot->data().index] = {this, lifetime().token()};
                return;
            }
        }
    }

    struct Nested {
        const ColumnsElement* columns = nullptr;
        std::weak_ptr<const void> alive;
    };

    double clamp(std::size_t i, double width) const {
        const double minimum = limits_[i].minimum.value_or(0);
        return std::max(minimum, std::min(width, limits_[i].maximum.value_or(width)));
    }

    void rebuild(detail::Evaluation& evaluation) {
        const auto& specs = data();
        std::vector<View> row;
        ColumnRowLayout layout;
        for (std::size_t i = 0; i < specs.size(); ++i) {
            const ColumnSpec& spec = specs[i];
            View column =
                detail::wrap<ColumnSlotElement>(detail::shownWhen(spec.content, spec.isShown), SlotData{{}, i});
            RowSlot slot;
            if (!spec.isShown) {
                slot.kind = RowSlot::Kind::hidden;
                column = column.frame(0, std::nullopt);
            } else if (spec.isFlexible) {
                slot.kind = RowSlot::Kind::flexible;
                layout.flexibleMinimum = [this, alive = lifetime().token(), i] {
                    return alive.expired() ? flexibleColumnMinimum : flexibleMinimum(i);
                };
                column = column.frame({.minWidth = limits_[i].minimum, .maxWidth = infinity, .maxHeight = infinity});
            } else {
                slot.width = fixedWidth(i);
                slot.minimum = fixedMinimum(i);
                column = column.frame({.maxWidth = infinity, .maxHeight = infinity});
            }
            // A divider sits between two shown columns, resizing the fixed one.
            if (i > 0) {
                const bool isBetween = spec.isShown && std::any_of(specs.begin(), specs.begin() + long(i),
                                                                   [](const ColumnSpec& c) { return c.isShown; });
                const std::size_t resized = spec.growsLeading ? i : i - 1;
                row.push_back(isBetween ? divider(resized) : Color::clear.frame(0, 0));
                layout.slots.push_back(
                    {isBetween ? RowSlot::Kind::divider : RowSlot::Kind::hidden, isBetween ? 1.0 : 0.0, 0});
            }
            row.push_back(column);
            layout.slots.push_back(slot);
        }
        updateContent(evaluation, CustomLayout(std::move(layout), std::move(row)));
    }

    View divider(std::size_t column) {
        auto alive = lifetime().token();
        auto resize = [this, alive, column](double delta) {
            if (alive.expired()) return;
            resizeBy(column, delta);
        };
        View handle = Color::clear.frame(8, std::nullopt)
                          .contentShape(Rectangle())
                          .pointerStyle(PointerStyle::resizeLeftRight)
                          .gesture(DragGesture(0, CoordinateSpace::global())
                                       .onChanged([this, alive, column](const DragValue& drag) {
                                           if (alive.expired()) return;
                                           if (!dragStart_) dragStart_ = widths_[column].value_or(0);
                                           resizeTo(column, drag.translation.width);
                                       })
                                       .onEnded([this, alive](const DragValue&) {
                                           if (!alive.expired()) dragStart_.reset();
                                       }))
                          .accessibilityElement()
                          .accessibilityLabel(controls::platformText("Column divider", environment()))
                          .accessibilityAdjustableAction([resize](AccessibilityAdjustmentDirection direction) {
                              resize(direction == AccessibilityAdjustmentDirection::increment ? 20 : -20);
                          });
        return Rectangle().fill(Color::separator).frame(1, std::nullopt).frame({.maxHeight = infinity}).overlay(handle);
    }

    // Physical drag distance to a width: a trailing column grows as its divider goes left.
    void resizeTo(std::size_t column, double translation) {
        double sign = data()[column].growsLeading ? -1 : 1;
        if (environment().platform().layoutDirection == LayoutDirection::rightToLeft) sign = -sign;
        setWidth(column, *dragStart_ + sign * translation);
    }

    void resizeBy(std::size_t column, double delta) { setWidth(column, widths_[column].value_or(0) + delta); }

    void setWidth(std::size_t column, double width) {
        const ColumnSpec& spec = data()[column];
        if (spec.onCollapse && width < limits_[column].minimum.value_or(0) / 2) {
            dragStart_.reset();
            spec.onCollapse();
            return;
        }
        widths_[column] = clamp(column, width);
        markDirty();
    }

    std::vector<ColumnWidth> limits_;
    std::vector<std::optional<double>> widths_;
    std::optional<double> dragStart_;
    std::map<std::size_t, Nested> nested_;  // by the index of the column they stand in
    ContainerPresence presence_;
};

[[maybe_unused]] const bool isColumnsElementRegistered =
    registerContainerType(typeTag<ColumnsElement>, ContainerKind::columns);

}  // namespace

View columns(std::vector<ColumnSpec> columns) { return ColumnsElement::make(std::move(columns)); }

}  // namespace ui::navigation
