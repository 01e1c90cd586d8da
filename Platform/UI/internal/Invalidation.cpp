#include "Platform/UI/internal/Invalidation.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Platform/Foundation/MainActor.h"
#include "Platform/Foundation/Observable.h"
#include "Platform/UI/internal/WindowState.h"

namespace ui::detail {

namespace {
std::vector<Transaction>& transactionStack() {
    static std::vector<Transaction> stack;
    return stack;
}
}  // namespace

const Transaction& currentTransaction() {
    static const Transaction none;
    const auto& stack = transactionStack();
    return stack.empty() ? none : stack.back();
}

TransactionScope::TransactionScope(const Transaction& transaction) { transactionStack().push_back(transaction); }

TransactionScope::~TransactionScope() { transactionStack().pop_back(); }

void invalidateAllWindows() {
    for (WindowState* window : liveWindows()) {
        window->noteTransaction(currentTransaction());
        window->setNeedsEvaluation(true);
    }
}

namespace {

struct PropertyKey {
    const fnd::Observable* object;
    int property;
    bool operator==(const PropertyKey&) const = default;
};

struct PropertyKeyHash {
    std::size_t operator()(const PropertyKey& key) const {
        return std::hash<const void*>()(key.object) * 31 + std::hash<int>()(key.property);
    }
};

struct Observation {
    // Who read each property in their last update, and what each reader read.
    std::unordered_map<PropertyKey, std::vector<Element*>, PropertyKeyHash> readers;
    std::unordered_map<const Element*, std::vector<PropertyKey>> reads;
    // Properties read where no element was updating.
    std::unordered_set<PropertyKey, PropertyKeyHash> readAnywhere;
    // The readers of the scopes open now, innermost last.
    std::vector<Element*> scopes;
};

Observation& observation() {
    static Observation state;
    return state;
}

void forget(Observation& state, const Element& element) {
    const auto found = state.reads.find(&element);
    if (found == state.reads.end()) return;
    for (const PropertyKey& key : found->second) {
        const auto readers = state.readers.find(key);
        if (readers == state.readers.end()) continue;
        std::erase(readers->second, &element);
        if (readers->second.empty()) state.readers.erase(readers);
    }
    state.reads.erase(found);
}

void propertyRead(const fnd::Observable& object, int property) {
    Observation& state = observation();
    if (state.scopes.empty()) return;  // an action, not a view: it needs no frame
    const PropertyKey key{&object, property};
    Element* reader = state.scopes.back();
    if (!reader) {
        state.readAnywhere.insert(key);
        return;
    }
    std::vector<PropertyKey>& read = state.reads[reader];
    if (std::find(read.begin(), read.end(), key) != read.end()) return;
    read.push_back(key);
    state.readers[key].push_back(reader);
}

void propertyChanged(const fnd::Observable& object, int property) {
    Observation& state = observation();
    const PropertyKey key{&object, property};
    if (state.readAnywhere.contains(key)) {
        invalidateAllWindows();
        return;
    }
    // Menus and the accessibility tree may read the property outside any view: every window
    // draws a frame, and the views that read it evaluate again.
    for (WindowState* window : liveWindows()) {
        window->noteTransaction(currentTransaction());
        ++window->commandInputsGeneration;
        window->setNeedsEvaluation(false);
    }
    const auto found = state.readers.find(key);
    if (found == state.readers.end()) return;
    for (Element* reader : std::vector<Element*>(found->second)) reader->markDirty();
}

}  // namespace

void installPropertyObservation() { fnd::Observable::setPropertyHandlers(&propertyRead, &propertyChanged); }

ObservationScope::ObservationScope(Element* reader) {
    Observation& state = observation();
    if (reader) forget(state, *reader);
    state.scopes.push_back(reader);
}

ObservationScope::~ObservationScope() { observation().scopes.pop_back(); }

void forgetReads(const Element& element) { forget(observation(), element); }

void stateDidChange(StateBox& box) {
    Element* owner = box.owner();
    if (!owner) return;
    if (owner->window) {
        owner->window->noteTransaction(currentTransaction());
        ++owner->window->commandInputsGeneration;
    }
    owner->markDirty();
}

}  // namespace ui::detail

namespace ui {

void withTransaction(const Transaction& transaction, const std::function<void()>& body) {
    {
        detail::TransactionScope scope(transaction);
        body();
    }
    if (!transaction.completion) return;
    // The changes' animations all run with the transaction's animation: it has finished
    // once that animation's time has passed (an animation that repeats forever never does).
    const double duration = transaction.animation ? transaction.animation->duration() : 0.0;
    if (!std::isfinite(duration)) return;
    fnd::MainActor::shared().postAfter(fnd::seconds(duration), transaction.completion);
}

void withAnimation(const std::optional<Animation>& animation, const std::function<void()>& body,
                   std::function<void()> completion) {
    Transaction transaction(animation);
    transaction.completion = std::move(completion);
    withTransaction(transaction, body);
}

}  // namespace ui
