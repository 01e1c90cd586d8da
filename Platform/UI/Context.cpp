/*
 * Answers what a view's body asks of its Context by forwarding to the element being evaluated and
 * to the running evaluation. State is the part with logic: slots live on the element, so a box
 * made in one evaluation is found again by name in the next, and namespaces are kept in the same
 * slots.
 */
#include "Platform/UI/Context.h"

#include <cstdio>
#include <cstdlib>

#include "Platform/UI/Environment.h"
#include "Platform/UI/Extension/Element.h"
#include "Platform/UI/Extension/Evaluation.h"
#include "Platform/UI/internal/Animator.h"
#include "Platform/UI/internal/WindowState.h"

namespace ui {

const EnvironmentValues& Context::environment() const { return element_.environment(); }

std::shared_ptr<detail::StateBox> Context::stateBox(std::string_view name, const TypeTag& type,
                                                    const std::function<std::shared_ptr<detail::StateBox>()>& make) {
    for (const auto& slot : element_.stateSlots()) {
        if (slot.name != name) continue;
        // Types are compared by the address of their tag, which makes the static cast in `state`
        // and `lazyState` valid.
        if (&slot.box->type() != &type) {
            // Programming error: one name used with two types in the same view.
            std::fprintf(stderr, "ui: state \"%.*s\" of %s used with two types\n", int(name.size()), name.data(),
                         element_.dumpName().c_str());
            std::abort();
        }
        return slot.box;
    }
    auto box = make();
    element_.addStateSlot(std::string(name), box);
    return box;
}

Namespace Context::namespace_(std::string_view name) {
    static std::uint64_t nextNamespace = 0;
    // The counter advances only when the slot is created, so later evaluations return the same id.
    auto state = lazyState<Namespace>(name, [] { return Namespace{++nextNamespace}; });
    return state.get();
}

const Transaction& Context::transaction() const { return evaluation_.transaction; }

std::optional<Animation> Context::animation() const { return detail::effectiveAnimation(element_, evaluation_); }

WindowServices& Context::services() const { return evaluation_.window.services; }

}  // namespace ui
