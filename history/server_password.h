#pragma once
// The shared history's password, kept by the system's keyring (the Secret
// Service on Linux, the credential store on Windows) where this build has
// one and the system runs it; never in the settings file. Without a keyring
// it is not kept at all: libpq's ~/.pgpass is then the place for it.
//
// Each call waits for the keyring's answer with an event loop of its own.

#include <QString>
#include <optional>

namespace zevido {

// This build can use a keyring (one may still be missing on the system).
bool BuiltWithKeyring();

// The password kept for an address (SharedServerAddress::Text()); nothing
// when none is kept or there is no keyring.
std::optional<QString> ReadServerPassword(const QString& address);

// Keeps the password for an address (an empty one removes it). False, with
// `why` set, when there is no keyring to keep it in.
bool StoreServerPassword(const QString& address, const QString& password, QString* why = nullptr);

}  // namespace zevido
