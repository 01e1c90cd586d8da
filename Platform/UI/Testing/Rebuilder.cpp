/*
 * Wraps a view in a component that uses the rebuilder's generation as the view's identity.
 */
#include "Platform/UI/Testing/Rebuilder.h"

#include <utility>

#include "Platform/UI/Component.h"
#include "Platform/UI/ViewModifiers.h"

namespace ui {

namespace {

struct Rebuilt : Component<Rebuilt> {
    std::shared_ptr<const Rebuilder> rebuilder;
    View content;
    View body(Context&) const { return content.id(rebuilder->generation()); }
};

}  // namespace

// The Rebuilder must be owned by a shared_ptr, or shared_from_this() throws.
View Rebuilder::around(View content) const {
    return Rebuilt{.rebuilder = shared_from_this(), .content = std::move(content)};
}

}  // namespace ui
