#pragma once
// The interface language. Chinese is the source of every text and the
// default; English comes from the translation file i18n/zevido_en.ts.

#include <optional>
#include <string>
#include <vector>

namespace zevido {

enum class Language { Chinese, English };

// "zh" or "en"; nothing for any other text.
std::optional<Language> ParseLanguage(const std::string& code);
const char* LanguageCode(Language language);

// The language to show: the one asked for on the command line, else the one
// kept in the settings, else the first of the system's interface languages
// (BCP 47 names, most wanted first) that is Chinese or English, else Chinese.
Language ChooseLanguage(std::optional<Language> asked, std::optional<Language> kept,
                        const std::vector<std::string>& systemLanguages);

}  // namespace zevido
