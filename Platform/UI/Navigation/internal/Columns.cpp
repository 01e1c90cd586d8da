#include "Platform/UI/Navigation/internal/Columns.h"

#include <algorithm>

#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Controls/internal/PlatformText.h"
#include "Platform/UI/Event.h"
#include "Platform/UI/Gesture.h"
#include "Platform/UI/Navigation/internal/ShownWhen.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/internal/DataNode.h"
#include "Platform/UI/internal/Modifier.h"

namespace ui::navigation {

namespace {

struct SlotData {
    View content;
    std::size_t index = 0;
};

// Marks where a column's content is, so its width limits can be read.
class ColumnSlotElement final : public detail::MarkerElement<ColumnSlotElement, SlotData> {};

void findSlots(detail::Element& element, std::vector<ColumnSlotElement*>& slots) {
    for (auto& child : element.children) {
        if (!child) continue;
        if (auto* slot = dynamic_cast<ColumnSlotElement*>(child.get())) slots.push_back(slot);
        else findSlots(*child, slots);
    }
}

class ColumnsElement final : public detail::DataElement<ColumnsElement, std::vector<ColumnSpec>, detail::WrapperElement>,
                             public NavigationContainer {
public:
    ContainerKind containerKind() const override { return ContainerKind::columns; }
    std::string dumpName() const override { return "Columns"; }

    void update(detail::Evaluation& evaluation) override {
        const auto& specs = data();
        limits_.resize(specs.size());
        widths_.resize(specs.size());
        for (std::size_t i = 0; i < specs.size(); ++i) limits_[i] = specs[i].defaults;
        rebuild(evaluation);
        if (readLimits()) rebuild(evaluation);
    }

private:
    // The limits the columns' content sets, over the defaults; true when a width changed.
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
            limits_[i] = limits;
            const double before = widths_[i].value_or(-1);
            widths_[i] = clamp(i, widths_[i].value_or(limits.ideal.value_or(limits.minimum.value_or(200))));
            isChanged = isChanged || before != *widths_[i];
        }
        return isChanged;
    }

    double clamp(std::size_t i, double width) const {
        const double minimum = limits_[i].minimum.value_or(0);
        return std::max(minimum, std::min(width, limits_[i].maximum.value_or(width)));
    }

    void rebuild(detail::Evaluation& evaluation) {
        const auto& specs = data();
        std::vector<View> row;
        for (std::size_t i = 0; i < specs.size(); ++i) {
            const ColumnSpec& spec = specs[i];
            View column = detail::wrap<ColumnSlotElement>(shownWhen(spec.content, spec.isShown), SlotData{{}, i});
            if (spec.isFlexible)
                column = spec.isShown ? column.frame({.minWidth = limits_[i].minimum.value_or(0), .maxWidth = infinity, .maxHeight = infinity})
                                      : column.frame(0, std::nullopt);
            else
                column = column.frame(spec.isShown ? widths_[i].value_or(limits_[i].ideal.value_or(200)) : 0, std::nullopt).frame({.maxHeight = infinity});
            // A divider sits between two shown columns, resizing the fixed one.
            if (i > 0) {
                const bool isBetween = spec.isShown && std::any_of(specs.begin(), specs.begin() + long(i), [](const ColumnSpec& c) { return c.isShown; });
                const std::size_t resized = spec.growsLeading ? i : i - 1;
                row.push_back(isBetween ? divider(resized) : View());
            }
            row.push_back(column);
        }
        updateContent(evaluation, HStack(VerticalAlignment::top, 0, std::move(row)));
    }

    View divider(std::size_t column) {
        auto alive = lifetime.token();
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
                          .accessibilityLabel(controls::platformText("Column divider", environment))
                          .accessibilityAdjustableAction([resize](AccessibilityAdjustmentDirection direction) {
                              resize(direction == AccessibilityAdjustmentDirection::increment ? 20 : -20);
                          });
        return Rectangle().fill(Color::separator).frame(1, std::nullopt).frame({.maxHeight = infinity}).overlay(handle);
    }

    // Physical drag distance to a width: a trailing column grows as its divider goes left.
    void resizeTo(std::size_t column, double translation) {
        double sign = data()[column].growsLeading ? -1 : 1;
        if (environment.platform().layoutDirection == LayoutDirection::rightToLeft) sign = -sign;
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
};

}  // namespace

View columns(std::vector<ColumnSpec> columns) { return ColumnsElement::make(std::move(columns)); }

}  // namespace ui::navigation
