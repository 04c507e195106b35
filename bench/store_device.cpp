/*
 * Opens `Software`, then creates `VURUDARE` and writes the device path as `comdev1`, stopping at
 * the first step that fails.
 */
#include "bench/store_device.h"

#include "link/registry_key.h"

namespace zevido {

bool StoreBenchDevice(const std::string& device) {
    CRegistryKey key;
    return key.OpenKey(QStringLiteral("Software")) && key.CreateKey(QStringLiteral("VURUDARE")) &&
           key.WriteString(QStringLiteral("comdev1"), QString::fromStdString(device));
}

}  // namespace zevido
