#pragma once

// Hosting the data components as the kit's other tests do, in English and in UTC whatever the
// machine's language and zone, so numbers, dates and times read alike everywhere.

#include <memory>

#include "DODivadTesting/KitTestHost.h"
#include "Platform/Foundation/Locale.h"

namespace data_test {

// The English formats the rules are read in, whatever the machine's language.
inline const fnd::Locale english("en_US");

// A test host showing `view` in the conditions' window (by default 480 by 360 points).
std::unique_ptr<ui::TestHost> host(ui::View view, const kit_test::Conditions& conditions = {.windowSize = {480, 360}});

}  // namespace data_test
