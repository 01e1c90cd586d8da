#pragma once

// ui::ForEach: one view per element of a collection, each identified by an id, so that state
// and lifecycle follow the element when the collection changes order or size. In a stack a
// ForEach contributes its views as the stack's children; in a lazy stack or grid only the
// visible ones are built.
//
//   ui::ForEach(toasts, &PelyxToast::id, [&](const PelyxToast& t) { return ToastRow{t}; })
//   ui::ForEach(items, [](const Item& i) { return ui::Text(i.name); })   // uses item.id
//   ui::ForEach::indices(30000, [](int i) { return Cell{i}; })           // ids are the indexes
//
// Ids should be unique; views with repeated ids share identity (the later ones are not
// shown).

#include <cstddef>
#include <functional>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/UI/AnyHashable.h"
#include "Platform/UI/View.h"

namespace ui {

namespace detail {
// The elements of a ForEach behind type erasure.
class ForEachSource {
public:
    virtual ~ForEachSource() = default;
    virtual std::size_t count() const = 0;
    virtual AnyHashable id(std::size_t index) const = 0;
    virtual View view(std::size_t index) const = 0;
};

template <class T, class IdFunction, class MakeFunction>
class VectorForEachSource final : public ForEachSource {
public:
    VectorForEachSource(std::vector<T> data, IdFunction id, MakeFunction make)
        : data_(std::move(data)), id_(std::move(id)), make_(std::move(make)) {}
    std::size_t count() const override { return data_.size(); }
    AnyHashable id(std::size_t index) const override { return AnyHashable(std::invoke(id_, data_[index])); }
    View view(std::size_t index) const override { return View(make_(data_[index])); }

private:
    std::vector<T> data_;
    IdFunction id_;
    MakeFunction make_;
};

template <class MakeFunction>
class IndexForEachSource final : public ForEachSource {
public:
    IndexForEachSource(int count, MakeFunction make) : count_(count < 0 ? 0 : count), make_(std::move(make)) {}
    std::size_t count() const override { return std::size_t(count_); }
    AnyHashable id(std::size_t index) const override { return AnyHashable(static_cast<int>(index)); }
    View view(std::size_t index) const override { return View(make_(static_cast<int>(index))); }

private:
    int count_;
    MakeFunction make_;
};
}  // namespace detail

class ForEach : public View {
public:
    // One view per element of `data` (copied), identified by `id(element)` (a function or a
    // pointer to a member).
    template <std::ranges::input_range Range, class IdFunction, class MakeFunction>
    ForEach(const Range& data, IdFunction id, MakeFunction make)
        : ForEach(std::make_shared<
                  const detail::VectorForEachSource<std::ranges::range_value_t<Range>, IdFunction, MakeFunction>>(
              std::vector<std::ranges::range_value_t<Range>>(std::ranges::begin(data), std::ranges::end(data)),
              std::move(id), std::move(make))) {}

    // Elements that have an `id` member are identified by it.
    template <std::ranges::input_range Range, class MakeFunction>
    requires requires(const std::ranges::range_value_t<Range>& element) { element.id; }
    ForEach(const Range& data, MakeFunction make)
        : ForEach(data, &std::ranges::range_value_t<Range>::id, std::move(make)) {}

    // Views for the indexes 0 ..< count, identified by their index.
    template <class MakeFunction>
    static ForEach indices(int count, MakeFunction make) {
        return ForEach(std::make_shared<const detail::IndexForEachSource<MakeFunction>>(count, std::move(make)));
    }

    explicit ForEach(std::shared_ptr<const detail::ForEachSource> source);
};

}  // namespace ui
