#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <set>

#include "DODivadData/PelyxGridLayout.h"
#include "DODivadData/PelyxTableModel.h"
#include "DODivadTokens/PelyxSpacing.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/ForEach.h"
#include "Platform/UI/Text.h"

// The pieces of PelyxDataGrid that do not depend on the element type.
namespace PelyxDataGridParts {

struct Look {
    PelyxGridLayout layout;
    ui::Axis axis;
    PelyxSpacingStep spacing;
};
// The scrolling lazy grid around `cells`, or the empty state when `isEmpty`.
ui::View grid(const Look& look, bool isEmpty, const std::optional<ui::LocalizedStringKey>& emptyTitle, ui::View cells);
// A selectable cell: a plain button toggling the element, with the check mark when selected.
ui::View selectableCell(ui::View cell, bool isSelected, std::function<void()> toggle);

}  // namespace PelyxDataGridParts

// Elements of a random-access collection (each with an `id` member) as cells of a lazily
// built scrolling grid, vertical or horizontal, with fixed or adaptive tracks spaced by a
// step of the theme. Only the cells in view are built, so a collection may make its
// elements on demand. With a selection binding, clicking a cell toggles its identifier in the
// owner's set and a selected cell wears a check mark (and the selected trait). An empty
// collection shows the empty title (the kit's "no data" text without one).
//
//   PelyxDataGrid<std::vector<Photo>>(photos, [](const Photo& p, bool selected) { return Tile{p, selected}; },
//                                     {.layout = PelyxGridLayout::fixed(3), .selection = picked.binding()})
template <class Data>
class PelyxDataGrid : public ui::Component<PelyxDataGrid<Data>> {
public:
    using Element = std::ranges::range_value_t<Data>;
    using ID = std::decay_t<decltype(std::declval<const Element&>().id)>;

    struct Options {
        PelyxGridLayout layout = PelyxGridLayout::adaptive(140);
        ui::Axis axis = ui::Axis::vertical;
        PelyxSpacingStep spacing = PelyxSpacingStep::sm;
        std::optional<ui::Binding<std::set<ID>>> selection;
        std::optional<ui::LocalizedStringKey> emptyTitle;
    };

    PelyxDataGrid(std::shared_ptr<const Data> data, std::function<ui::View(const Element&, bool isSelected)> cell,
                  Options options = {})
        : data_(std::move(data)), cell_(std::move(cell)), options_(std::move(options)) {}

    ui::View body(ui::Context&) const {
        const auto count = std::size_t(std::ranges::size(*data_));
        return PelyxDataGridParts::grid({options_.layout, options_.axis, options_.spacing}, count == 0,
                                        options_.emptyTitle,
                                        ui::ForEach(std::make_shared<const Source>(data_, cell_, options_.selection)));
    }

private:
    // Builds cells by index only when the lazy grid asks for them.
    class Source final : public ui::detail::ForEachSource {
    public:
        Source(std::shared_ptr<const Data> data, std::function<ui::View(const Element&, bool)> cell,
               std::optional<ui::Binding<std::set<ID>>> selection)
            : data_(std::move(data)),
              cell_(std::move(cell)),
              selection_(std::move(selection)),
              selected_(selection_ ? selection_->get() : std::set<ID>{}) {}
        std::size_t count() const override { return std::size_t(std::ranges::size(*data_)); }
        ui::AnyHashable id(std::size_t index) const override { return ui::AnyHashable(element(index).id); }
        ui::View view(std::size_t index) const override {
            const Element& item = element(index);
            const bool isSelected = selection_ && selected_.contains(item.id);
            if (!selection_) return cell_(item, isSelected);
            return PelyxDataGridParts::selectableCell(cell_(item, isSelected), isSelected,
                                                      [selection = *selection_, id = item.id] {
                                                          selection.set(PelyxTableLogic::toggled(id, selection.get()));
                                                      });
        }

    private:
        decltype(auto) element(std::size_t index) const { return std::ranges::begin(*data_)[std::ptrdiff_t(index)]; }

        std::shared_ptr<const Data> data_;
        std::function<ui::View(const Element&, bool)> cell_;
        std::optional<ui::Binding<std::set<ID>>> selection_;
        std::set<ID> selected_;
    };

    std::shared_ptr<const Data> data_;
    std::function<ui::View(const Element&, bool)> cell_;
    Options options_;
};
