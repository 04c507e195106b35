// Every text the core tables hold has an English translation in
// i18n/zevido_en.ts, the compiled translation the program loads has it too,
// the choice of language is kept, and switching back shows Chinese again.

#include "i18n/translation.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>

#include "i18n/shown_text.h"
#include "i18n/ts_messages.h"
#include "core/wire/command_meanings.h"
#include "link/registry_key.h"
#include "core/wire/traffic_record.h"
#include "core/monitor/shaft_data.h"
#include "core/monitor/status_texts.h"
#include "core/params/bit_labels.h"
#include "core/params/display_codes.h"
#include "core/params/fault_text_id.h"
#include "core/params/param_catalogue.h"
#include "core/params/status_messages.h"
#include "core/params/text_table.h"
#include "tests/link/test_env.h"

namespace zevido {
namespace {

// A translation still in Chinese is the source shown again.
bool HasChinese(const QString& text) {
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    return text.contains(han);
}

class English : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(translation.Install(Language::English)); }
    InterfaceTranslation translation;
};

// The .ts file itself: every message finished and not empty, and every
// string table entry there is the text its id has in the catalogue, so that
// a changed Chinese text cannot keep a stale translation.
TEST(TranslationFile, EveryMessageIsTranslatedAndMatchesTheCatalogue) {
    QList<TsMessage> messages;
    ASSERT_TRUE(ReadTsMessages(QStringLiteral(ZEVIDO_TS_FILE), &messages));
    ASSERT_FALSE(messages.isEmpty());
    QSet<int> ids;
    for (const TsMessage& m : messages) {
        EXPECT_TRUE(m.finished) << m.context.toStdString() << " | " << m.source.toStdString();
        EXPECT_FALSE(m.translation.isEmpty())
            << m.context.toStdString() << " | " << m.source.toStdString();
        if (m.context != QLatin1String("TextTable")) continue;
        bool isNumber = false;
        const int id = m.comment.toInt(&isNumber);
        ASSERT_TRUE(isNumber) << "string table entry without its id: " << m.source.toStdString();
        EXPECT_EQ(m.source.toStdString(), TextById(id)) << "id " << id;
        ids.insert(id);
    }
    for (int id = 1; id <= 1272; ++id) {
        if (!TextById(id).empty()) {
            EXPECT_TRUE(ids.contains(id)) << "id " << id << " is missing";
        }
    }
}

// What the program shows: the parameter texts of every set, the status line,
// the fault explanations of every board, in English.
TEST_F(English, EveryParameterStatusAndFaultTextHasItsEnglish) {
    for (ParamSet set : {ParamSet::A, ParamSet::B, ParamSet::C, ParamSet::D, ParamSet::Door}) {
        for (int n = 0; n < ParamCount(set); ++n) {
            const QString shown = ShownText(TextId(set, n));
            ASSERT_FALSE(shown.isEmpty()) << "set " << int(set) << " F" << n;
            EXPECT_FALSE(HasChinese(shown))
                << "set " << int(set) << " F" << n << ": " << shown.toStdString();
        }
    }
    for (int code = 0; code < 22; ++code) {
        const QString shown = ShownText(StatusMessageTextId(code));
        EXPECT_FALSE(shown.isEmpty()) << code;
        EXPECT_FALSE(HasChinese(shown)) << code;
    }
    int explained = 0;
    for (int board = 0; board <= 3; ++board) {
        for (bool longForm : {false, true}) {
            for (int code = 0; code < 256; ++code) {
                const std::optional<int> id = FaultTextId(code, board, longForm);
                if (!id || TextById(*id).empty()) continue;
                const QString shown = ShownText(*id);
                EXPECT_FALSE(shown.isEmpty() || HasChinese(shown))
                    << "board " << board << " code " << code << ": " << shown.toStdString();
                ++explained;
            }
        }
    }
    EXPECT_GT(explained, 100);
}

// A fault text as the recorder keeps it (the table's Chinese, trimmed) is
// shown as its entry's English, whichever record form of board type 0 it
// came from; a text no entry of that code holds is shown as it was kept.
TEST_F(English, KeptFaultTextsAreShownByTheirEntry) {
    const auto trimmed = [](int id) { return QString::fromStdString(TextById(id)).trimmed(); };
    int checked = 0;
    for (int board = 0; board <= 3; ++board) {
        for (bool longForm : {false, true}) {
            for (int code = 0; code < 100; ++code) {
                const std::optional<int> id = FaultTextId(code, board, longForm);
                if (!id || trimmed(*id).isEmpty()) continue;
                const std::string digits = (code < 10 ? "0" : "") + std::to_string(code);
                const QString shown = ShownFaultText(digits, board, trimmed(*id).toStdString());
                EXPECT_EQ(shown, ShownText(*id).trimmed())
                    << "board " << board << " code " << code << (longForm ? " long" : " short");
                EXPECT_FALSE(HasChinese(shown)) << shown.toStdString();
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 100);
    const std::string kept = "另一个版本的说明";
    EXPECT_EQ(ShownFaultText("32", 1, kept), QString::fromStdString(kept));
    EXPECT_EQ(ShownFaultText("3", 1, kept), QString::fromStdString(kept)) << "two digits";
    EXPECT_EQ(ShownFaultText("E1", 1, kept), QString::fromStdString(kept));
    EXPECT_EQ(ShownFaultText("32", 1, ""), QString());
}

TEST_F(English, StatusTextsAndBitLabelsHaveTheirEnglish) {
    std::vector<const char*> status;
    for (StatusMode mode :
         {StatusMode::Inspection, StatusMode::FireService, StatusMode::Independent,
          StatusMode::LockedOut, StatusMode::Attendant, StatusMode::Automatic}) {
        status.push_back(ModeText(mode));
    }
    for (bool state : {false, true}) {
        status.push_back(DoorLockText(state));
        status.push_back(RunText(state));
        status.push_back(GroupText(state));
    }
    status.insert(status.end(), {DoorText(DoorMotion::Opening), DoorText(DoorMotion::Closing),
                                 LoadText(LoadState::Full), LoadText(LoadState::Overload),
                                 SafetyText(true), SpeedLabel()});
    for (const char* text : status) {
        const QString shown = ShownStatusText(text);
        EXPECT_FALSE(shown.isEmpty() || HasChinese(shown)) << text;
    }
    for (size_t k = 0; k < kBitLabelKeyCount; ++k) {
        for (const std::string& label : ChooseBitLabels(kBitLabelKeys[k].text)) {
            const QString shown = ShownBitLabel(label);
            EXPECT_FALSE(shown.isEmpty() || HasChinese(shown)) << label;
        }
    }
}

// The other core tables the window shows: shaft data rows, the traffic
// monitor's commands and columns, the display codes written in Chinese.
TEST_F(English, ShaftTrafficAndDisplayCodeTextsHaveTheirEnglish) {
    std::vector<std::pair<std::string, QString>> shown;
    for (int floor = 1; floor <= 64; ++floor) {
        const std::string label = ShaftFloorLabel(floor);
        shown.emplace_back(label, ShownShaftLabel(label));
    }
    for (int board = 0; board <= 3; ++board) {
        const ShaftItems items = ShaftExtraItems(board);
        for (size_t i = 0; i < items.count; ++i) {
            shown.emplace_back(items.items[i].label, ShownShaftLabel(items.items[i].label));
        }
    }
    for (const CommandMeaning* m = kCommandMeanings; m->cls; ++m) {
        shown.emplace_back(m->text, ShownCommandMeaning(m->text));
    }
    for (const char* text :
         {DirectionText(TrafficDirection::Written), DirectionText(TrafficDirection::Read),
          VerdictText(ChecksumVerdict::Good), VerdictText(ChecksumVerdict::Bad)}) {
        shown.emplace_back(text, ShownTrafficText(text));
    }
    shown.emplace_back(FrameColumnText({}), ShownTrafficText(FrameColumnText({})));
    int chineseCodes = 0;
    for (const DisplayCode& entry : DisplayCodeList()) {
        const QString shownCode = ShownDisplayCode(entry.text);
        if (!HasChinese(QString::fromUtf8(entry.text))) {
            EXPECT_EQ(shownCode, QString::fromUtf8(entry.text)) << "code " << int(entry.code);
            continue;
        }
        shown.emplace_back(entry.text, shownCode);
        ++chineseCodes;
    }
    EXPECT_GT(chineseCodes, 0);
    for (const auto& [chinese, english] : shown) {
        EXPECT_FALSE(english.isEmpty() || HasChinese(english)) << chinese;
    }
    EXPECT_EQ(ShownShaftLabel(ShaftFloorLabel(12)), QStringLiteral("Floor 12"));
}

// Texts of the window that lupdate found in the sources, through their
// contexts, as the pages ask for them.
TEST_F(English, WindowTextsAreTranslatedInTheirContexts) {
    EXPECT_EQ(QCoreApplication::translate("zevido::PageCaptions", "电梯状态"),
              QStringLiteral("Status"));
    EXPECT_EQ(QCoreApplication::translate("zevido::CComSetDlg", "串口及专用码设置"),
              QStringLiteral("Port and Special Code Settings"));
    EXPECT_EQ(ShownText(183), QStringLiteral("Elevator fault"));
    // The many ids that share one text each find it by their own id.
    int spares = 0;
    for (int id = 1; id <= 1272; ++id) {
        if (TextById(id) != "备用") continue;
        EXPECT_EQ(ShownText(id), QStringLiteral("Spare")) << "id " << id;
        ++spares;
    }
    EXPECT_GT(spares, 100);
}

TEST(Translation, ChineseNeedsNoTranslatorAndSwitchingBackShowsChinese) {
    {
        InterfaceTranslation english;
        ASSERT_TRUE(english.Install(Language::English));
        EXPECT_FALSE(HasChinese(ShownText(31)));
        ASSERT_TRUE(english.Install(Language::Chinese));
        EXPECT_EQ(ShownText(31).toStdString(), TextById(31));
        ASSERT_TRUE(english.Install(Language::English));
    }
    // Gone with its object.
    EXPECT_EQ(ShownText(31).toStdString(), TextById(31));
    EXPECT_EQ(ShownStatusText(ModeText(StatusMode::Automatic)), QStringLiteral("自动"));
}

TEST(Translation, TheChoiceIsKeptInTheSettings) {
    test::TestConfig config;
    EXPECT_FALSE(KeptLanguage().has_value());
    ASSERT_TRUE(KeepLanguage(Language::English));
    EXPECT_EQ(KeptLanguage(), Language::English);
    ASSERT_TRUE(KeepLanguage(Language::Chinese));
    EXPECT_EQ(KeptLanguage(), Language::Chinese);
    // A damaged value is no choice.
    CRegistryKey key;
    ASSERT_TRUE(key.CreateKey(QStringLiteral("Software")) &&
                key.CreateKey(QStringLiteral("ZEVIDO")) &&
                key.WriteString(QStringLiteral("language"), QStringLiteral("fr")));
    EXPECT_FALSE(KeptLanguage().has_value());
}

}  // namespace
}  // namespace zevido
