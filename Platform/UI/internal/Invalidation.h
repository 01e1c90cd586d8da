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

// Observation of models that say which property a getter reads and a change touches (see
// fnd::Observable): while an element updates, what it reads is its own, and a change of a
// property evaluates again the elements that read it. A property read while a window lays out
// or draws, where no element is updating, is read there for good: its changes evaluate every
// window again whole, as do changes notified without a property.
void installPropertyObservation();

// Reads from now until the scope ends are `reader`'s (its reads from its last update are
// forgotten); a null reader stands for a window laying out or drawing.
class ObservationScope {
public:
    explicit ObservationScope(Element* reader);
    ~ObservationScope();
    ObservationScope(const ObservationScope&) = delete;
    ObservationScope& operator=(const ObservationScope&) = delete;
};

// The element is going: it reads nothing any more.
void forgetReads(const Element& element);

}  // namespace ui::detail
