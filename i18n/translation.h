#pragma once
// Installs the interface language in the application and keeps the user's
// choice in the settings store (key "Software\ZEVIDO", value `language`).
// With ours come Qt's own translations (qtbase: the file dialogs, the
// standard buttons, the context menus of the edits), so that one run shows
// one language.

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

// The translators of one language, installed while this object lives, and
// the matching default locale (dates and numbers of Qt's dialogs).
class InterfaceTranslation {
public:
    InterfaceTranslation() = default;
    ~InterfaceTranslation();
    InterfaceTranslation(const InterfaceTranslation&) = delete;
    InterfaceTranslation& operator=(const InterfaceTranslation&) = delete;

    // Chinese needs no translator of ours (the texts are Chinese); false
    // when the English translation cannot be loaded.
    bool Install(Language language);
    // Whether Qt's own texts follow: Qt's Chinese comes from the file
    // qtbase_zh_CN.qm of Qt's translations folder (Debian package
    // qt6-translations-l10n); without it Qt's texts stay English, its
    // source language, which is also what the English interface shows.
    bool QtTextsTranslated() const { return m_qtInstalled || m_language == Language::English; }

private:
    void Remove();

    QTranslator m_translator;
    QTranslator m_qtTranslator;
    bool m_installed = false;
    bool m_qtInstalled = false;
    Language m_language = Language::Chinese;
};

}  // namespace zevido
