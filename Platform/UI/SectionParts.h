#pragma once

// The parts of a section (header, rows, footer), readable from a view without knowing the
// element that draws it: lists, grouped forms and menus take a Section apart and lay its
// parts out their own way.

#include <utility>

#include "Platform/UI/View.h"
#include "Platform/UI/detail/ViewNode.h"

namespace ui::detail {

struct SectionParts {
    View header;
    View content;
    View footer;
};

// The node of a section: the view that makes sections gives it its element and identity.
class SectionNode : public ViewNode {
public:
    explicit SectionNode(SectionParts value) : parts(std::move(value)) {}
    SectionParts parts;
};

// The parts of `view` when it is a section (as built, before any modifier).
const SectionParts* sectionParts(const View& view);

}  // namespace ui::detail
