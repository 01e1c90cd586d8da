#pragma once

// Building blocks of modifiers: a node wrapping the modified content (distributed over
// groups), and the transparent element that only carries data for the layout, input,
// focus, accessibility or lifecycle machinery to read.

#include <functional>

#include "Platform/UI/Component.h"
#include "Platform/UI/Extension/DataNode.h"

namespace ui::detail {

// Whether a modifier on `content` applies to several views (a group or ForEach).
bool isDistributable(const View& content);

// The view of `ElementType` wrapping `content` with `data` (whose `content` member is set).
template <class ElementType, class Data>
View wrap(const View& content, Data data) {
    if (content.isEmpty()) return content;
    if (!isDistributable(content)) {
        data.content = content;
        return ElementType::make(std::move(data));
    }
    return distribute(content, [data = std::move(data)](const View& member) {
        Data copy = data;
        copy.content = member;
        return ElementType::make(std::move(copy));
    });
}

// A modifier element that takes part in layout only through its content.
template <class Self, class Data>
class ModifierElement : public DataElement<Self, Data, WrapperElement> {
public:
    void update(Evaluation& evaluation) override { this->updateContent(evaluation, this->data().content); }
};

// A modifier element invisible to layout: its content stands in for it.
template <class Self, class Data>
class MarkerElement : public ModifierElement<Self, Data> {
public:
    bool isTransparent() const override { return true; }
};

}  // namespace ui::detail
