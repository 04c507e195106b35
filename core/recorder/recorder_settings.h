#pragma once
// The recorder's settings as the settings store keeps them (decimal text
// under Software\ZEVIDO): how long and how much the history keeps, and how
// much of the recording a fault trace holds.

#include <optional>
#include <string>

#include "core/recorder/retention.h"
#include "core/recorder/trace_window.h"

namespace zevido {

struct RecorderSettings {
    RetentionLimits limits;
    TraceSettings trace;
};

// The value names in the store.
constexpr const char* kRecorderDaysValue = "recorddays";
constexpr const char* kRecorderMegabytesValue = "recordmb";
constexpr const char* kTraceBeforeValue = "tracebefore";
constexpr const char* kTraceAfterValue = "traceafter";

// A stored number: `fallback` when missing or not a decimal number, else
// clamped to min..max.
int StoredSetting(const std::optional<std::string>& text, int fallback, int min, int max);

}  // namespace zevido
