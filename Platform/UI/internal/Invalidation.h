#pragma once

// Process-wide change tracking: the transaction of the changes being made now (set by
// withAnimation/withTransaction), and invalidation of every live window when an observed
// model changes.

#include "Platform/UI/Transaction.h"

namespace ui::detail {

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

}  // namespace ui::detail
