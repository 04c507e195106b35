// The interface in English against the simulator: the status page shows
// English texts, while what decides by text and what goes on the wire stay
// as they are in Chinese: the bit-field editor labels a set A mask by its
// catalogue text, and a parameter write sends the same bytes.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "dialogs/bits_dlg.h"
#include "i18n/translation.h"
#include "pages/monitor/tab_status.h"
#include "core/params/param_catalogue.h"
#include "link/param_service.h"
#include "pages/params/param_editing.h"
#include "pages/params/param_list.h"
#include "core/params/text_table.h"
#include "tests/pages/monitor/live_page_fixture.h"

namespace zevido::test {
namespace {

class EnglishStatusPage : public LivePage {
protected:
    void SetUp() override {
        LivePage::SetUp();
        ASSERT_TRUE(translation.Install(Language::English));
    }
    QString Text(const char* name) const {
        auto* label = page->findChild<QLabel*>(QLatin1String(name));
        return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
    }
    InterfaceTranslation translation;
};

TEST_F(EnglishStatusPage, ShowsTheControllersStateInEnglish) {
    ASSERT_TRUE(StartLink(LiveOptions(sim::Board::kType1, 10, /*manualTime=*/true)));
    TabStatus& status = MakePage<TabStatus>();
    status.OnActivate();
    ASSERT_TRUE(PumpUntil([&] { return Text("modeText") == QStringLiteral("Automatic"); }, 5000))
        << Text("modeText").toStdString();
    EXPECT_EQ(Text("runText"), QStringLiteral("Running"));
    EXPECT_EQ(Text("doorLockText"), QStringLiteral("Door lock closed"));
    EXPECT_EQ(Text("groupText"), QStringLiteral("Simplex"));
    EXPECT_EQ(Text("safetyText"), QStringLiteral("Safety circuit"));
    EXPECT_TRUE(
        PumpUntil([&] { return Text("speedText").startsWith(QStringLiteral("Speed: ")); }, 3000))
        << Text("speedText").toStdString();
    EXPECT_TRUE(Text("speedText").endsWith(QStringLiteral(" m/s")));
    // The status line of board type 1, by its message code.
    EXPECT_EQ(Text("messageLine"), QStringLiteral("Door lock closed"));
    EXPECT_EQ(page->findChild<QPushButton*>(QStringLiteral("settingsButton"))->text(),
              QStringLiteral("Port Settings"));

    sim->SetMode(sim::Mode::kInspection);
    EXPECT_TRUE(PumpUntil([&] { return Text("modeText") == QStringLiteral("Inspection"); }, 3000));
    sim->SetControllerFault(true);
    EXPECT_TRUE(PumpUntil([&] { return Text("runText") == QStringLiteral("Fault"); }, 3000));
    EXPECT_TRUE(
        PumpUntil([&] { return Text("messageLine") == QStringLiteral("Elevator fault"); }, 3000));
}

// One bit-field edit of set A's F29 ("单梯设定的服务层(对应1到16层)", the
// served floors 1 to 16) on board type 0, in one language.
class BitFieldEdit : public LivePage {
protected:
    struct Seen {
        QString title;
        std::vector<QString> labels;
        std::vector<std::string> sent;
    };
    Seen EditIn(Language language) {
        InterfaceTranslation translation;
        EXPECT_TRUE(translation.Install(language));
        EXPECT_TRUE(StartLink(LiveOptions(sim::Board::kType0Long)));
        link.BoardType = 0;
        const ParamSet set = SelectSet(0, true);
        EXPECT_EQ(set, ParamSet::A);
        EXPECT_EQ(EditorFor(0, kNumber), EditorKind::Bits);
        sim->SetParameter(kNumber, 0);
        EXPECT_TRUE(ReadParam(link, set, kNumber, ExchangeTiming{50, 2}));
        CParamList list(365);
        list.Show(link.Params.Of(set), {{kNumber, kNumber}});
        list.selectRow(0);
        const uint64_t mark = sim->RequestCount();
        Seen seen;
        ui.QueueDialog([&](QDialog& dialog) {
            seen.title = dialog.findChild<QLabel*>(QStringLiteral("title"))->text();
            for (int k = 0; k < 16; ++k) {
                auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("bit%1").arg(k));
                seen.labels.push_back(box->text());
                box->setChecked(k == 0 || k == 2 || k == 15);
            }
            Click(dialog, "ok");
        });
        EditParam(ParamEditContext{link, ui, nullptr, set}, list, [](int key) { return key; });
        for (const sim::Request& r : sim->Requests()) {
            if (r.index >= mark) seen.sent.push_back(std::string{r.cls, r.cmd} + r.args);
        }
        sim->Stop();
        return seen;
    }
    static constexpr int kNumber = 29;
};

TEST_F(BitFieldEdit, EnglishLabelsTheSameFloorsAndWritesTheSameBytes) {
    const Seen chinese = EditIn(Language::Chinese);
    const Seen english = EditIn(Language::English);

    EXPECT_EQ(chinese.title.toStdString(), TextById(30));
    EXPECT_EQ(english.title, QStringLiteral("Served floors in simplex (floors 1 to 16)"));
    ASSERT_EQ(chinese.labels.size(), 16u);
    ASSERT_EQ(english.labels.size(), 16u);
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(chinese.labels[k], QStringLiteral("%1楼").arg(k + 1)) << k;
        EXPECT_EQ(english.labels[k], QStringLiteral("Floor %1").arg(k + 1)) << k;
    }
    // The read before the editor, the write with the ticked bits (low byte
    // 05, high byte 80) and the read back: byte for byte the same.
    EXPECT_FALSE(english.sent.empty());
    EXPECT_EQ(english.sent, chinese.sent);
    EXPECT_NE(std::find(english.sent.begin(), english.sent.end(), "F51D0580"), english.sent.end())
        << "no write of 0580 among the requests";
}

}  // namespace
}  // namespace zevido::test
