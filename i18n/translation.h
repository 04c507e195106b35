#pragma once
// Installs the interface language in the application and keeps the user's
// choice in the settings store (key "Software\ZEVIDO", value `language`).

#include <QTranslator>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/language.h"

namespace zevido {

// The language kept by an earlier --lang; nothing when none or a damaged one
// is stored.
std::optional<Language> KeptLanguage();
bool KeepLanguage(Language language);

// The system's interface languages, most wanted first; none for the C locale.
std::vector<std::string> SystemLanguages();

// The translator of one language, installed while this object lives.
class InterfaceTranslation {
public:
    InterfaceTranslation() = default;
    ~InterfaceTranslation();
    InterfaceTranslation(const InterfaceTranslation&) = delete;
    InterfaceTranslation& operator=(const InterfaceTranslation&) = delete;

    // Chinese needs no translator (the texts are Chinese); false when the
    // English translation cannot be loaded.
    bool Install(Language language);

private:
    QTranslator m_translator;
    bool m_installed = false;
};

}  // namespace zevido
