#pragma once
// The recorder's settings in the per-user settings store, key
// Software\ZEVIDO (beside the interface language): core/recorder/
// recorder_settings.h names the values and their ranges.

#include "core/recorder/recorder_settings.h"

namespace zevido {

// The stored settings; a missing or damaged value gives its default.
RecorderSettings LoadRecorderSettings();
// False when the store cannot be written.
bool StoreRecorderSettings(const RecorderSettings& settings);

}  // namespace zevido
