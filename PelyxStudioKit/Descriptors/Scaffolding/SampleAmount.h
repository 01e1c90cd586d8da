#pragma once

// An amount of the sample listings, in whole dollars written the way the interface language
// writes numbers: "1,450 $" in English, "1 450 $" in French.

#include <string>

std::string sampleDollars(double amount);
