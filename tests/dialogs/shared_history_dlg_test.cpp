// The shared history dialog: what 确定 stores (address and name beside the
// link settings, never the password), what it refuses, and its button in
// the settings dialog.

#include "dialogs/shared_history_dlg.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>

#include "link/registry_key.h"
#include "link/settings_store.h"
#include "tests/link/test_env.h"
#include "tests/ui/support/scripted_ui.h"

namespace zevido::test {
namespace {

// Fills in CSharedHistoryDlg through the object names of its fields, clicks ok, and compares the
// result with the stored settings and the messages ScriptedUi collected. A TestConfig comes first
// in each test, before anything is stored or loaded. A missing field ends only this helper, not
// the test that called it.
void Type(QDialog& dialog, const char* field, const QString& text) {
    auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(field));
    ASSERT_NE(edit, nullptr) << field;
    edit->setText(text);
}

TEST(SharedHistoryDialog, StoresAddressAndNameButNeverThePasswordInTheSettingsFile) {
    TestConfig config;
    // Link settings are written beforehand so that the test can tell whether ok disturbs them.
    config.WriteSettings(QStringLiteral("1N81"), QStringLiteral("9600"), QStringLiteral("38400"),
                         QStringLiteral("A"));
    ScriptedUi ui;
    CSharedHistoryDlg dialog(ui);
    // The starting text tells a handler that never ran from one that was given an empty password.
    QString applied = QStringLiteral("not called");
    dialog.SetAppliedHandler([&](const QString& password) { applied = password; });
    // The blanks around the address are deliberate: the stored one is expected without them.
    Type(dialog, "address", QStringLiteral(" postgresql://anna@history.example:5433/service "));
    Type(dialog, "engineer", QStringLiteral("Anna Li"));
    Type(dialog, "password", QStringLiteral("typed-Pw-4711"));
    Click(dialog, "ok");

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(applied, QStringLiteral("typed-Pw-4711")) << "this run has it, keyring or not";
    const SharedHistorySettings stored = LoadSharedHistorySettings();
    EXPECT_EQ(stored.address, QStringLiteral("postgresql://anna@history.example:5433/service"));
    EXPECT_EQ(stored.engineer, QStringLiteral("Anna Li"));
    EXPECT_EQ(LoadLinkSettings()->elevatorBaud, 9600) << "the link values are left as they were";
    // The raw file is searched because the loaded settings would show only the fields they know,
    // not a password written under some other key.
    QFile file(CRegistryKey::StoreFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("typed-Pw-4711"));
}

TEST(SharedHistoryDialog, RefusesWhatCannotServeAndStoresNothing) {
    // Each row breaks one rule: a password inside the address, an address without its scheme, an
    // empty name. The last column is a piece of the message expected for it.
    const struct {
        const char* address;
        const char* engineer;
        const char* told;
    } cases[] = {
        {"postgresql://anna:pw@history.example/service", "Anna", "不能写密码"},
        {"history.example/service", "Anna", "postgresql://"},
        {"postgresql://anna@history.example/service", "", "工程师姓名"},
    };
    for (const auto& c : cases) {
        // Settings, ui and dialog are new for each row, so the single message and the empty
        // address belong to that row alone.
        TestConfig config;
        ScriptedUi ui;
        CSharedHistoryDlg dialog(ui);
        Type(dialog, "address", QString::fromUtf8(c.address));
        Type(dialog, "engineer", QString::fromUtf8(c.engineer));
        Click(dialog, "ok");
        EXPECT_NE(dialog.result(), QDialog::Accepted) << c.address;
        // ASSERT, because the next check reads the first message; a failure here also ends the
        // remaining rows.
        ASSERT_EQ(ui.Messages().size(), 1) << c.address;
        EXPECT_TRUE(ui.Messages()[0].contains(QString::fromUtf8(c.told)))
            << ui.Messages()[0].toStdString();
        EXPECT_TRUE(LoadSharedHistorySettings().address.isEmpty());
    }
}

TEST(SharedHistoryDialog, AnEmptyAddressTurnsSharingOff) {
    TestConfig config;
    // Both values are stored first, so an empty address at the end is the dialog's doing. The name
    // is never typed, so the one found afterwards comes from here.
    ASSERT_TRUE(StoreSharedHistorySettings(
        {QStringLiteral("postgresql://anna@history.example/service"), QStringLiteral("Anna")}));
    ScriptedUi ui;
    CSharedHistoryDlg dialog(ui);
    Type(dialog, "address", QString());
    Click(dialog, "ok");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(LoadSharedHistorySettings().address.isEmpty());
    EXPECT_EQ(LoadSharedHistorySettings().engineer, QStringLiteral("Anna"));
    // An empty address means off and must not be refused like one that lacks its scheme.
    EXPECT_TRUE(ui.Messages().isEmpty()) << ui.Messages().join('|').toStdString();
}

}  // namespace
}  // namespace zevido::test
