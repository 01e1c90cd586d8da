#pragma once

// Process-wide change tracking: the transaction of the changes being made now (set by
// withAnimation/withTransaction), and invalidation of every live window when an observed
// model changes.

#include "Platform/UI/Transaction.h"

namespace ui::detail {

class Element;

// The transaction in force for changes made right now (no animation outside withAnimation).
const Transaction& currentTransaction();

class TransactionScope {
public:
    explicit TransactionScope(const Transaction& transaction);
    ~TransactionScope();
    TransactionScope(const TransactionScope&) = delete;
    TransactionScope& operator=(const TransactionScope&) = delete;
};

// An observed model changed: every window re-evaluates (the observables' change handler).
void invalidateAllWindows();

// Observation of models (see fnd::Observed): while an element updates, lays out or draws, what
// it reads is its own, and a change of a property evaluates again the elements that read it
// (which then lay out and draw again). Reads made where no element is at work (an action, a
// menu) are nobody's: a change of any property draws a frame of every window, which rebuilds
// those.
void installPropertyObservation();

// Reads from now until the scope ends are `element`'s, and its reads from its last update (and
// the layout and drawing after it) are forgotten: an update reads afresh.
class ObservationScope {
public:
    explicit ObservationScope(Element* element);
    ~ObservationScope();
    ObservationScope(const ObservationScope&) = delete;
    ObservationScope& operator=(const ObservationScope&) = delete;

    // Whose reads are made now (null: nobody's).
    static inline Element* reader = nullptr;

private:
    Element* outer_;
};

// Reads from now until the scope ends are `element`'s too, added to those of its last update:
// an element laying out or drawing itself (a geometry reader's content, a canvas, a custom
// layout). Costs two stores, as every element measured, placed or drawn opens one.
class LayoutReadScope {
public:
    explicit LayoutReadScope(Element* element) : outer_(ObservationScope::reader) {
        ObservationScope::reader = element;
    }
    ~LayoutReadScope() { ObservationScope::reader = outer_; }
    LayoutReadScope(const LayoutReadScope&) = delete;
    LayoutReadScope& operator=(const LayoutReadScope&) = delete;

private:
    Element* outer_;
};

// The element is going: it reads nothing any more.
void forgetReads(const Element& element);

}  // namespace ui::detail
