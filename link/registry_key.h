#pragma once
// One open key of the per-user settings store: the registry of the current
// user on Windows (or, when ZEVIDO_REGISTRY_ROOT names a key below
// HKEY_CURRENT_USER, that key as the root: tests keep their own); on other
// systems the INI file $XDG_CONFIG_HOME/zevido/registry.ini (default
// ~/.config), in which a key path such as "Software\VURUDARE" is a group and
// its values are keys.

#include <QString>
#include <memory>
#include <optional>

class QSettings;

namespace zevido {

class CRegistryKey {
public:
    CRegistryKey();  // on the current user's root
    ~CRegistryKey();
    CRegistryKey(const CRegistryKey&) = delete;
    CRegistryKey& operator=(const CRegistryKey&) = delete;

    // Replaces the key by its existing subkey `path` ("Software\VURUDARE").
    bool OpenKey(const QString& path);
    // Replaces the key by its subkey `name`, created when missing.
    bool CreateKey(const QString& name);
    // Reads a string value into a buffer of `bufferBytes` (200 for the
    // link's values): a longer value is cut to `bufferBytes` - 1 bytes of
    // UTF-8, at a character boundary. Nothing when it is missing.
    std::optional<QString> ReadString(const QString& name, int bufferBytes = 200);
    // Writes a string value of at most 127 characters (longer ones are cut).
    bool WriteString(const QString& name, const QString& text);
    bool Close();

    // The file behind the store on systems without a registry; empty on
    // Windows.
    static QString StoreFile();
    // Where the settings live, for messages: that file, or the registry key.
    static QString StoreLocation();

private:
    QString m_path;  // key path below the current user's root, '\' separated
    std::unique_ptr<QSettings> m_settings;
    bool m_open = true;
};

}  // namespace zevido
