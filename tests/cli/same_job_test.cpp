// One parameter job done twice against the same simulated controller: once
// by zevido-cli, once by the window's elevator parameter page. Both go
// through the parameter service, so the controller must see the same frames
// from each; a page or a command that grew a loop of its own (other tries,
// another order, a read too many) shows here as a different sequence.

#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <algorithm>
#include <string>
#include <vector>

#include "core/params/param_catalogue.h"
#include "core/params/param_csv.h"
#include "pages/params/param_workbench.h"
#include "pages/params/tab_elevator_params.h"
#include "tests/cli/cli_runner.h"
#include "tests/pages/monitor/live_page_fixture.h"

namespace zevido::test {
namespace {

constexpr int kSetBRows = 114;

class CliAndPage : public LivePage {
protected:
    void SetUp() override {
        sim::Options options = LiveOptions(sim::Board::kType0Short);  // set B
        // zevido-cli gets a line of its own while the page holds the first.
        options.serviceLinkPath = (config.Folder() + QStringLiteral("/ttyService")).toStdString();
        ASSERT_TRUE(StartLink(options));
        link.BoardType = 0;
        tab = &MakePage<TabElevParam>();
        // Both keep a history, as the program does: each labels its entries
        // with the controller's identity.
        workbench.UseHistory(config.Folder() + QStringLiteral("/page-history.sqlite"));
        tab->Tools().SetWorkbench(&workbench);
    }
    CliRun RunCliOnSim(const QStringList& args) {
        const QString line = QString::fromStdString(sim->GetOptions().serviceLinkPath);
        return RunCli(QStringList{QStringLiteral("--port"), line} + args, config.Folder());
    }
    // Class, command and arguments of every request from `from` on.
    std::vector<std::string> AskedFrom(uint64_t from) const {
        std::vector<std::string> asked;
        for (const sim::Request& r : sim->Requests())
            if (r.index >= from) asked.push_back(std::string{r.cls, r.cmd} + r.args);
        return asked;
    }
    void ClickRow(int row) {
        tab->List().selectRow(row);
        emit tab->List().RowClicked(row);
    }

    ParamWorkbench workbench{ui};
    TabElevParam* tab = nullptr;
};

TEST_F(CliAndPage, ReadOfTheWholeSetPutsTheSameFramesOnTheWire) {
    sim->SetParameter(12, 0x1234);
    uint64_t mark = sim->RequestCount();
    const CliRun run = RunCliOnSim({QStringLiteral("params"), QStringLiteral("read")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    std::vector<std::string> fromCli = AskedFrom(mark);
    // The window learnt the board type when it opened the line; zevido-cli
    // learns it first thing.
    ASSERT_FALSE(fromCli.empty());
    EXPECT_EQ(fromCli.front(), "AB");
    fromCli.erase(fromCli.begin());

    mark = sim->RequestCount();
    tab->OnActivate();
    ASSERT_EQ(tab->List().RowCount(), kSetBRows);
    EXPECT_EQ(AskedFrom(mark), fromCli);
    EXPECT_EQ(fromCli.size(), 1u + kSetBRows + 2)
        << "the probe, each parameter once, and the identity for the history";
    EXPECT_EQ(fromCli.back(), "A2");

    // And both show the same values.
    ASSERT_EQ(run.lines.size(), kSetBRows);
    for (int n = 0; n < kSetBRows; ++n)
        EXPECT_EQ(run.lines[n].section(QLatin1Char('\t'), 1, 1), tab->List().ValueText(n))
            << "F" << n;
}

TEST_F(CliAndPage, ConfirmedWriteOfOneParameterPutsTheSameFramesOnTheWire) {
    constexpr int kParam = 20;
    ASSERT_EQ(EditorFor(0, kParam), EditorKind::Value);
    const uint16_t before = sim->Parameter(kParam);
    const auto wanted = static_cast<uint16_t>(before + 5);
    // The page edits a row of its list: F0 to F20 are enough.
    ui.CancelProgressAt(kParam + 1);
    tab->OnActivate();
    ASSERT_EQ(tab->List().RowCount(), kParam + 1);

    // A CSV of three rows that differs from the controller in F20 alone.
    const QString file = config.Folder() + QStringLiteral("/one.csv");
    {
        const std::string csv =
            WriteParamCsv(ParamSet::B, 0,
                          {{kParam - 1, std::to_string(sim->Parameter(kParam - 1)), ""},
                           {kParam, std::to_string(wanted), ""},
                           {kParam + 1, std::to_string(sim->Parameter(kParam + 1)), ""}});
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(csv.data(), static_cast<qint64>(csv.size()));
    }
    uint64_t mark = sim->RequestCount();
    const CliRun run = RunCliOnSim(
        {QStringLiteral("params"), QStringLiteral("write"), file, QStringLiteral("--yes")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_EQ(sim->Parameter(kParam), wanted);
    std::vector<std::string> fromCli = AskedFrom(mark);
    // Before its write zevido-cli reads what the file is compared with; the
    // page already shows it.
    const auto write = std::find_if(fromCli.begin(), fromCli.end(), [](const std::string& asked) {
        return asked.rfind("F5", 0) == 0;
    });
    ASSERT_NE(write, fromCli.end());
    fromCli.erase(fromCli.begin(), write);

    sim->SetParameter(kParam, before);  // the page starts from the same controller
    ui.QueueDialog([wanted](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("value"))->setText(QString::number(wanted));
        Click(dialog, "ok");
    });
    mark = sim->RequestCount();
    ClickRow(kParam);
    EXPECT_EQ(sim->Parameter(kParam), wanted);
    EXPECT_EQ(tab->List().ValueText(kParam), QString::number(wanted));
    EXPECT_EQ(AskedFrom(mark), fromCli);
    // One write, acknowledged at once, then its read-back, and the identity
    // that labels it in the history.
    ASSERT_EQ(fromCli.size(), 4u);
    EXPECT_EQ(fromCli[0].substr(0, 4), "F514");
    EXPECT_EQ(fromCli[1], "A514");
    EXPECT_EQ(fromCli[2], "AB");
    EXPECT_EQ(fromCli[3], "A2");
}

}  // namespace
}  // namespace zevido::test
