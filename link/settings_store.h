#pragma once
// The link settings in the per-user store, key "Software\VURUDARE", values
// `comwhole`, `combaud`, `comdoorbaud`, `specialcode` and, on systems
// without COM names, the optional device overrides `comdev<n>`.

#include <QString>
#include <optional>

#include "link/link_settings.h"

namespace zevido {

// False when the key does not exist; damaged values load as DecodeLinkSettings
// says.
std::optional<LinkSettings> LoadLinkSettings();

// Writes `comwhole`, `combaud`, `comdoorbaud` and `specialcode`, in that order,
// creating the key when missing. True when the last write succeeded. False,
// writing nothing, for a port that `comwhole` cannot hold or a NUL special
// code.
bool StoreLinkSettings(const LinkSettings& settings);

// The stored `comdev<n>`, when there is one.
std::optional<QString> StoredDeviceForPort(int portNumber);

}  // namespace zevido
