/*
 * Formats an amount with its cents cut off rather than rounded, so 1450.99 gives "1,450 $" in
 * English.
 */
#include "PelyxStudioKit/Descriptors/Scaffolding/SampleAmount.h"

#include "Platform/Foundation/NumberFormat.h"

#include <cmath>

std::string sampleDollars(double amount) {
    return fnd::NumberFormat::number().fractionLength(0).format(std::trunc(amount)) + " $";
}
