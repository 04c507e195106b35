#pragma once
// The link settings in the per-user store, key "Software\VURUDARE", values
// `comwhole`, `combaud`, `comdoorbaud`, `specialcode`, on systems without
// COM names the optional device overrides `comdev<n>` and, on every system,
// the network port `comnet<n>` that COMn then stands for.

#include <QString>
#include <optional>

#include "core/wire/link_settings.h"

namespace zevido {

// False when the key does not exist; damaged values load as DecodeLinkSettings
// says.
std::optional<LinkSettings> LoadLinkSettings();

// Writes `comwhole`, `combaud`, `comdoorbaud` and `specialcode`, in that order,
// creating the key when missing. True when the last write succeeded. False,
// writing nothing, for a port that `comwhole` cannot hold or a NUL special
// code, and false when the store cannot be written (a read-only file, no
// room); `why` then gets a text for the user.
bool StoreLinkSettings(const LinkSettings& settings, QString* why = nullptr);

// Longest `comdev<n>` used, in bytes of UTF-8: the longest path the system
// can open (PATH_MAX less its terminator).
constexpr int kMaxDevicePathBytes = 4095;

// The stored `comdev<n>`, when there is one. A longer value than any path
// is refused, not cut (a cut path would name some other device): nothing,
// and `refused` gets a text for the user.
std::optional<QString> StoredDeviceForPort(int portNumber, QString* refused = nullptr);

// The team's shared history, in the same key: `historyserver` (its address,
// postgresql://user@host:port/db; empty or missing: none) and `engineer`
// (the name this laptop's records carry). The password is never stored here.
struct SharedHistorySettings {
    QString address;
    QString engineer;
};
SharedHistorySettings LoadSharedHistorySettings();
// Writes both values, creating the key when missing; false with `why` set
// when the store cannot be written or a value is longer than the store keeps
// (127 characters).
bool StoreSharedHistorySettings(const SharedHistorySettings& settings, QString* why = nullptr);

// The longest network address a `comnet<n>` holds (a stored value's limit).
constexpr int kMaxNetworkAddressChars = 127;

// The network port stored as `comnet<n>`, "rfc2217://HOST:PORT" or
// "tcp://HOST:PORT", when there is one; a value that is no such address is
// not used.
std::optional<QString> StoredNetworkPort(int portNumber);

// Makes COMn the network port `address` and no other COM number one (their
// `comnet<k>` emptied); an empty `address` leaves none. False, writing
// nothing, for an address that is malformed or longer than
// kMaxNetworkAddressChars, and when the store cannot be written; `why` then
// gets a text for the user. The other values keep their form.
bool StoreNetworkPort(int portNumber, const QString& address, QString* why = nullptr);

// Stores `comdev<n>`: COMn is `device` from now on. False, with `why`, when
// the store cannot be written.
bool StoreDeviceForPort(int portNumber, const QString& device, QString* why = nullptr);

}  // namespace zevido
