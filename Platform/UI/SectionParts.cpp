/*
 * Recognises a section by its node's type and gives access to its parts.
 */
#include "Platform/UI/SectionParts.h"

namespace ui::detail {

// The pointer refers into the view's node, so it must not outlive that node.
const SectionParts* sectionParts(const View& view) {
    const auto* node = dynamic_cast<const SectionNode*>(view.node().get());
    return node ? &node->parts : nullptr;
}

}  // namespace ui::detail
