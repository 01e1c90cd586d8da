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

struct Observation {
    // Who read each property in their last update, layout or drawing, and what each reader read.
    std::unordered_map<fnd::ObservedID, std::unordered_set<Element*>> readers;
    std::unordered_map<const Element*, std::vector<fnd::ObservedID>> reads;
};

Observation& observation() {
    static Observation state;
    return state;
}

void forget(Observation& state, const Element& element) {
    const auto found = state.reads.find(&element);
    if (found == state.reads.end()) return;
    for (const fnd::ObservedID property : found->second) {
        const auto readers = state.readers.find(property);
        if (readers == state.readers.end()) continue;
        readers->second.erase(const_cast<Element*>(&element));
        if (readers->second.empty()) state.readers.erase(readers);
    }
    state.reads.erase(found);
}

void markReadersDirty(Observation& state, fnd::ObservedID property) {
    const auto found = state.readers.find(property);
    if (found == state.readers.end()) return;
    // A view evaluated again is laid out and drawn again: what read the property while laying
    // out or drawing reads it anew.
    for (Element* reader : std::vector<Element*>(found->second.begin(), found->second.end())) reader->markDirty();
}

void propertyRead(fnd::ObservedID property) {
    Element* reader = ObservationScope::reader;
    if (!reader) return;  // an action, not a view: it needs no frame
    Observation& state = observation();
    std::vector<fnd::ObservedID>& read = state.reads[reader];
    if (std::find(read.begin(), read.end(), property) != read.end()) return;
    read.push_back(property);
    state.readers[property].insert(reader);
}

void propertyChanged(fnd::ObservedID property) {
    Observation& state = observation();
    // Menus and the accessibility tree may read the property outside any view: every window
    // draws a frame, and the views that read it evaluate again.
    for (WindowState* window : liveWindows()) {
        window->noteTransaction(currentTransaction());
        ++window->commandInputsGeneration;
        window->setNeedsEvaluation(false);
    }
    markReadersDirty(state, property);
}

}  // namespace

void installPropertyObservation() { fnd::Observable::setPropertyHandlers(&propertyRead, &propertyChanged); }

ObservationScope::ObservationScope(Element* element) : outer_(reader) {
    forget(observation(), *element);
    reader = element;
}

ObservationScope::~ObservationScope() { reader = outer_; }

void forgetReads(const Element& element) { forget(observation(), element); }

void stateDidChange(StateBox& box) {
    Element* owner = box.owner();
    if (!owner) return;
    if (owner->window()) {
        owner->window()->noteTransaction(currentTransaction());
        ++owner->window()->commandInputsGeneration;
    }
    owner->markDirty();
    // Views holding a binding of the state compare equal to their last evaluation; those that
    // read it are evaluated again all the same.
    markReadersDirty(observation(), box.readID());
}

void stateWasRead(const StateBox& box) { propertyRead(box.readID()); }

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
