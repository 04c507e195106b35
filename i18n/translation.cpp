/*
 * Reads and stores the chosen interface language, lists the system's languages, and installs the
 * translators for one language. Install first takes out what an earlier call put in, then sets the
 * default locale, loads Qt's own texts and last the program's English ones. The two installed
 * flags record which translators the application holds, so that Remove takes out just those.
 */
#include "i18n/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

#include "link/registry_key.h"

// The translations compiled from i18n/*.ts into the program's resources.
// Q_INIT_RESOURCE names a function in the global namespace.
static void InitTranslationResources() {
    Q_INIT_RESOURCE(zevido_i18n_translations);
}

namespace zevido {

namespace {
const char kLanguageValue[] = "language";

void EnsureTranslationResources() {
    // The static's initializer runs once, on the first call; later calls do nothing.
    static const bool done = (InitTranslationResources(), true);
    (void)done;
}

QLocale LocaleOf(Language language) {
    return language == Language::Chinese ? QLocale(QLocale::Chinese, QLocale::China)
                                         : QLocale(QLocale::English, QLocale::UnitedStates);
}

// Qt's translations where Qt keeps them, else beside the program (where
// windeployqt puts them on Windows).
bool LoadQtTranslation(QTranslator& translator, const QLocale& locale) {
    const QStringList folders = {
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")),
    };
    for (const QString& folder : folders) {
        // The name is built from the parts, such as qtbase_zh_CN for Chinese. The first folder
        // that has a fitting file wins.
        if (translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder))
            return true;
    }
    return false;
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
    // The && chain stops at the first failure, so the value is written only when both key steps
    // worked.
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
    Remove();
}

void InterfaceTranslation::Remove() {
    if (m_installed) QCoreApplication::removeTranslator(&m_translator);
    if (m_qtInstalled) QCoreApplication::removeTranslator(&m_qtTranslator);
    // Cleared flags make a second call harmless, as when the destructor follows an Install that
    // failed early.
    m_installed = m_qtInstalled = false;
}

bool InterfaceTranslation::Install(Language language) {
    // Without this, going from English to Chinese would leave the English translator in place,
    // because the Chinese path returns before touching it.
    Remove();
    m_language = language;
    QLocale::setDefault(LocaleOf(language));
    // Qt's English is its source; its English file holds only plural forms.
    if (LoadQtTranslation(m_qtTranslator, LocaleOf(language)))
        m_qtInstalled = QCoreApplication::installTranslator(&m_qtTranslator);
    // Chinese succeeds even when Qt's file was not found; QtTextsTranslated tells that case apart.
    if (language == Language::Chinese) return true;
    EnsureTranslationResources();
    // On failure the new default locale and any Qt translator stay in effect until the next
    // Install or the destructor.
    if (!m_translator.load(QStringLiteral(":/i18n/zevido_en.qm"))) return false;
    m_installed = QCoreApplication::installTranslator(&m_translator);
    return m_installed;
}

}  // namespace zevido
