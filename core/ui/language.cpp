/*
 * Maps language codes to the enum and back, and picks the interface language from the choices in
 * order of precedence.
 */
#include "core/ui/language.h"

namespace zevido {

namespace {
// "zh", "zh-CN", "zh-Hans-CN" ... are Chinese; "zhx" is not.
bool IsOf(const std::string& name, const char* primary) {
    const std::string prefix(primary);
    // The character after the prefix is read only when the name is longer than the prefix, as a
    // shorter name already fails the compare.
    return name.compare(0, prefix.size(), prefix) == 0 &&
           (name.size() == prefix.size() || name[prefix.size()] == '-' ||
            name[prefix.size()] == '_');
}
}  // namespace

std::optional<Language> ParseLanguage(const std::string& code) {
    if (code == "zh") return Language::Chinese;
    if (code == "en") return Language::English;
    return std::nullopt;
}

const char* LanguageCode(Language language) {
    return language == Language::English ? "en" : "zh";
}

Language ChooseLanguage(std::optional<Language> asked, std::optional<Language> kept,
                        const std::vector<std::string>& systemLanguages) {
    if (asked) return *asked;
    if (kept) return *kept;
    // The list's order decides: "fr-FR", "en-US", "zh-CN" gives English, as French is passed over.
    for (const std::string& name : systemLanguages) {
        if (IsOf(name, "zh")) return Language::Chinese;
        if (IsOf(name, "en")) return Language::English;
    }
    return Language::Chinese;
}

}  // namespace zevido
