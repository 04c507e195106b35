/*
 * Loads and saves four whole numbers of the recorder as decimal text in the user's store. Loading
 * hands each text to StoredSetting with its default and its limits; saving writes the numbers as
 * given, with no range check here.
 */
#include "link/recorder_settings_store.h"

#include "link/registry_key.h"

namespace zevido {

namespace {
const char kKey[] = "Software\\ZEVIDO";

std::optional<std::string> Read(CRegistryKey& key, const char* name) {
    const std::optional<QString> text = key.ReadString(QString::fromLatin1(name));
    if (!text) return std::nullopt;
    return text->toStdString();
}
}  // namespace

RecorderSettings LoadRecorderSettings() {
    RecorderSettings settings;
    CRegistryKey key;
    // Without the key, the freshly constructed RecorderSettings goes back as it is.
    if (!key.OpenKey(QString::fromLatin1(kKey))) return settings;
    using L = RetentionLimits;
    using T = TraceSettings;
    settings.limits.days =
        StoredSetting(Read(key, kRecorderDaysValue), L::kDefaultDays, L::kMinDays, L::kMaxDays);
    settings.limits.megabytes =
        StoredSetting(Read(key, kRecorderMegabytesValue), L::kDefaultMegabytes, L::kMinMegabytes,
                      L::kMaxMegabytes);
    settings.trace.beforeS = StoredSetting(Read(key, kTraceBeforeValue), T::kDefaultBeforeS,
                                           T::kMinSeconds, T::kMaxSeconds);
    settings.trace.afterS = StoredSetting(Read(key, kTraceAfterValue), T::kDefaultAfterS,
                                          T::kMinSeconds, T::kMaxSeconds);
    return settings;
}

bool StoreRecorderSettings(const RecorderSettings& settings) {
    CRegistryKey key;
    // CreateKey appends its name to the path held so far, so the two calls in this order reach
    // Software\ZEVIDO.
    if (!key.CreateKey(QStringLiteral("Software")) || !key.CreateKey(QStringLiteral("ZEVIDO")))
        return false;
    const struct {
        const char* name;
        int value;
    } values[] = {{kRecorderDaysValue, settings.limits.days},
                  {kRecorderMegabytesValue, settings.limits.megabytes},
                  {kTraceBeforeValue, settings.trace.beforeS},
                  {kTraceAfterValue, settings.trace.afterS}};
    bool written = true;
    // WriteString stands left of && so that a failed value does not keep the later ones from being
    // tried; one failure still makes the result false.
    for (const auto& v : values)
        written = key.WriteString(QString::fromLatin1(v.name), QString::number(v.value)) && written;
    return key.Close() && written;
}

}  // namespace zevido
