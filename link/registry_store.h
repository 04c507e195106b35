#pragma once
// The per-user store under CRegistryKey, one implementation per platform
// (registry_key_posix.cpp, registry_key_windows.cpp): key paths are groups
// of it with '/' between their parts, values are its keys.

#include <QSettings>
#include <memory>

namespace zevido {

// The current user's root of the store.
std::unique_ptr<QSettings> OpenUserStore();
// Whether a write can reach the store; QSettings alone does not always tell.
bool StoreWritable();

}  // namespace zevido
