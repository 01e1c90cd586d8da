#pragma once

// fnd: the platform services the kit and the studio rely on, in plain C++20 with no Qt.
//
// The module owns: failures as values (Result), resource bundles and ".strings" text tables,
// printf-style formatting with typed arguments, locales and locale-aware formatters (numbers,
// percent, currency, compact, measurements, lists, dates, durations), Unicode helpers
// (graphemes, classes, digits, folding, collation), inline Markdown, JSON with typed decoding
// errors, URLs, UUIDs, files with atomic replacement, user defaults, process information,
// dates and clocks, and the main actor (run loop, timers, tasks, test clock, thread pool).
//
// It may depend on the C++ standard library, POSIX, ICU, cmark and nlohmann-json; the last
// three stay inside its .cpp files. Every other module may include it.

#include "Platform/Foundation/AttributedString.h"
#include "Platform/Foundation/Bundle.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Collation.h"
#include "Platform/Foundation/Date.h"
#include "Platform/Foundation/DateFormat.h"
#include "Platform/Foundation/DurationFormat.h"
#include "Platform/Foundation/Files.h"
#include "Platform/Foundation/Format.h"
#include "Platform/Foundation/Json.h"
#include "Platform/Foundation/JsonDecoder.h"
#include "Platform/Foundation/JsonValue.h"
#include "Platform/Foundation/Lifetime.h"
#include "Platform/Foundation/ListFormat.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/Foundation/MainActor.h"
#include "Platform/Foundation/Markdown.h"
#include "Platform/Foundation/MeasurementFormat.h"
#include "Platform/Foundation/NumberFormat.h"
#include "Platform/Foundation/ProcessInfo.h"
#include "Platform/Foundation/Result.h"
#include "Platform/Foundation/StringsTable.h"
#include "Platform/Foundation/Task.h"
#include "Platform/Foundation/TestClock.h"
#include "Platform/Foundation/TextFolding.h"
#include "Platform/Foundation/ThreadPool.h"
#include "Platform/Foundation/Unicode.h"
#include "Platform/Foundation/Url.h"
#include "Platform/Foundation/UrlComponents.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/Foundation/Uuid.h"
