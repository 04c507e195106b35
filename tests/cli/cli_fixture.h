/*
 * Drives the command line program against a simulator and takes its output apart for the tests.
 * StartSim comes first, then RunOnSim, which names the simulator's device; Run alone does for
 * commands that need no device. The runs of one test share the folder of `config`, so a later run
 * finds what an earlier one stored. Expected records come from the simulator's own state, not from
 * the program under test.
 */
#pragma once
// The fixture of zevido-cli's tests: the simulator on a pseudo-terminal,
// zevido-cli run against it with a private settings store, and helpers for
// its output and files.

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

#include "core/params/param_catalogue.h"
#include "core/params/param_file_codec.h"
#include "sim/simulator.h"
#include "tests/cli/cli_runner.h"
#include "tests/link/test_env.h"

namespace zevido::test {

// Fields of each line, split at tabs.
inline std::vector<QStringList> Fields(const CliRun& run) {
    // Empty fields are kept, so field positions hold: "a\t\tb" gives three fields.
    std::vector<QStringList> fields;
    for (const QString& line : run.lines) fields.push_back(line.split(QLatin1Char('\t')));
    return fields;
}

// "key\tvalue" lines as a map.
inline std::map<QString, QString> KeyValues(const CliRun& run) {
    // Lines without exactly two fields are left out, and a repeated key keeps its last value.
    std::map<QString, QString> values;
    for (const QStringList& f : Fields(run))
        if (f.size() == 2) values[f[0]] = f[1];
    return values;
}

// Position of the line whose first field is `key`; -1 when none.
inline int LineOf(const CliRun& run, const QString& key) {
    for (int i = 0; i < run.lines.size(); ++i)
        if (run.lines[i].section(QLatin1Char('\t'), 0, 0) == key) return i;
    return -1;
}

// A file that cannot be opened gives the same empty result as an empty file.
inline std::vector<uint8_t> FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// A failed ASSERT leaves only this helper; the calling test goes on. The data is flushed when
// `file` is destroyed at the end.
inline void WriteBytes(const QString& path, const std::vector<uint8_t>& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

// The password must stay different from the 4321 that the wrong-password case of the language
// tests offers.
inline sim::Options SimOptions(sim::Board board, bool locked = false) {
    sim::Options options;
    options.board = board;
    options.locked = locked;
    options.password = 1234;
    options.manualTime = true;
    options.clock = "261224103045";
    return options;
}

class Cli : public ::testing::Test {
protected:
    // `sim` is null in tests that never start one.
    void TearDown() override {
        if (sim) sim->Stop();
    }
    // The new simulator is built before the assignment destroys the old one, so a caller that
    // restarts stops the old one first.
    void StartSim(const sim::Options& options) {
        sim = std::make_unique<sim::Simulator>(options);
        ASSERT_TRUE(sim->Start()) << sim->Error();
    }
    QString Device() const { return QString::fromStdString(sim->DevicePath()); }

    CliRun Run(QStringList args, int timeoutMs = 60000) {
        return RunCli(args, config.Folder(), timeoutMs);
    }
    CliRun RunOnSim(QStringList args) { return Run(QStringList{"--port", Device()} + args); }
    // Counts over everything Requests() holds, valid or not; for one run among several, take the
    // difference.
    int RequestsOf(char cls, char cmd) const {
        int count = 0;
        for (const sim::Request& r : sim->Requests()) count += r.cls == cls && r.cmd == cmd;
        return count;
    }
    // The records `params read -o` writes of the simulator: its elevator
    // set, or its door machine.
    std::vector<ParamRecord> ElevatorRecords(ParamSet set) const {
        // Records go in by number, so records[12] is F12, which callers use to change a single
        // value.
        std::vector<ParamRecord> records;
        for (int n = 0; n < ParamCount(set); ++n)
            records.push_back({static_cast<uint8_t>(n), sim->Parameter(n)});
        return records;
    }
    std::vector<ParamRecord> DoorRecords() const {
        std::vector<ParamRecord> records;
        for (int n = 0; n < ParamCount(ParamSet::Door); ++n)
            records.push_back({static_cast<uint8_t>(n), sim->DoorParameter(n)});
        return records;
    }
    // One path per test: a second call overwrites the first. The text is written as given, so a
    // line end is the caller's to add.
    QString PasswordFile(const char* text) {
        const QString path = config.Folder() + QStringLiteral("/password");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        return path;
    }

    // Declared before `sim`, so it is destroyed after it.
    TestConfig config;
    std::unique_ptr<sim::Simulator> sim;
};

}  // namespace zevido::test
