// Which language the interface starts in.

#include "core/ui/language.h"

#include <gtest/gtest.h>

namespace zevido {
namespace {

TEST(Language, CodesBothWays) {
    EXPECT_EQ(ParseLanguage("zh"), Language::Chinese);
    EXPECT_EQ(ParseLanguage("en"), Language::English);
    // Parsing is an exact match: case, a region suffix, a leading space or an empty string each
    // give no value. Regional names such as "en-US" are accepted only in the system list of
    // ChooseLanguage, tested below.
    for (const char* other : {"", "EN", "en_US", "zh-CN", "de", " en"}) {
        EXPECT_FALSE(ParseLanguage(other).has_value()) << other;
    }
    for (Language language : {Language::Chinese, Language::English}) {
        EXPECT_EQ(ParseLanguage(LanguageCode(language)), language);
    }
}

TEST(Language, AskedThenKeptThenSystemThenChinese) {
    using L = Language;
    // An empty asked or kept means that source has no say, and the next one decides. The system
    // names are in order of preference.
    struct Case {
        const char* what;
        std::optional<L> asked;
        std::optional<L> kept;
        std::vector<std::string> system;
        L expected;
    };
    // The first system name in a supported language wins: "de-DE" is passed over and "en-GB" gives
    // English. "eno" must not count as English, so comparing just the first two letters would fail
    // that row.
    const Case cases[] = {
        {"nothing at all", {}, {}, {}, L::Chinese},
        {"an English system", {}, {}, {"en-US", "en-Latn-US", "en"}, L::English},
        {"a Chinese system", {}, {}, {"zh-CN", "zh-Hans-CN", "zh"}, L::Chinese},
        {"neither: the source language", {}, {}, {"de-DE", "de"}, L::Chinese},
        {"English wanted before German", {}, {}, {"de-DE", "en-GB", "en"}, L::English},
        {"Chinese before English", {}, {}, {"zh-TW", "en-US"}, L::Chinese},
        {"a name that only starts like en", {}, {}, {"eno", "zh"}, L::Chinese},
        {"kept beats the system", {}, L::English, {"zh-CN"}, L::English},
        {"kept Chinese on an English system", {}, L::Chinese, {"en-US"}, L::Chinese},
        {"asked beats kept", L::Chinese, L::English, {"en-US"}, L::Chinese},
        {"asked English", L::English, {}, {}, L::English},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseLanguage(c.asked, c.kept, c.system), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace zevido
