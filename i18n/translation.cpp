#include "i18n/translation.h"

#include <QCoreApplication>
#include <QLocale>

#include "link/registry_key.h"

// The translations compiled from i18n/*.ts into the program's resources.
// Q_INIT_RESOURCE names a function in the global namespace.
static void InitTranslationResources() {
    Q_INIT_RESOURCE(zevido_app_translations);
}

namespace zevido {

namespace {
const char kLanguageValue[] = "language";

void EnsureTranslationResources() {
    static const bool done = (InitTranslationResources(), true);
    (void)done;
}
}  // namespace

std::optional<Language> KeptLanguage() {
    CRegistryKey key;
    if (!key.OpenKey(QStringLiteral("Software\\ZEVIDO"))) return std::nullopt;
    const std::optional<QString> code = key.ReadString(QString::fromLatin1(kLanguageValue));
    if (!code) return std::nullopt;
    return ParseLanguage(code->toStdString());
}

bool KeepLanguage(Language language) {
    CRegistryKey key;
    return key.CreateKey(QStringLiteral("Software")) && key.CreateKey(QStringLiteral("ZEVIDO")) &&
           key.WriteString(QString::fromLatin1(kLanguageValue),
                           QString::fromLatin1(LanguageCode(language)));
}

std::vector<std::string> SystemLanguages() {
    const QLocale system = QLocale::system();
    std::vector<std::string> names;
    if (system.language() == QLocale::C) return names;
    for (const QString& name : system.uiLanguages()) names.push_back(name.toStdString());
    return names;
}

InterfaceTranslation::~InterfaceTranslation() {
    if (m_installed) QCoreApplication::removeTranslator(&m_translator);
}

bool InterfaceTranslation::Install(Language language) {
    if (m_installed) {
        QCoreApplication::removeTranslator(&m_translator);
        m_installed = false;
    }
    if (language == Language::Chinese) return true;
    EnsureTranslationResources();
    if (!m_translator.load(QStringLiteral(":/i18n/zevido_en.qm"))) return false;
    m_installed = QCoreApplication::installTranslator(&m_translator);
    return m_installed;
}

}  // namespace zevido
