// One language per run: in the Chinese interface Qt's own texts (the file
// dialog, the standard buttons) are Chinese too; in the English one they are
// Qt's English.

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include "i18n/translation.h"

namespace zevido {
namespace {

// A text without its keyboard mnemonic: Chinese texts carry theirs as
// "保存(&S)", which shows "保存(S)".
QString WithoutMnemonic(QString text) {
    static const QRegularExpression mnemonic(QStringLiteral("\\(&\\w\\)|&"));
    return text.remove(mnemonic);
}

// The texts of the labels and push buttons a dialog shows.
QStringList ShownTexts(QWidget& dialog) {
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty()) texts << WithoutMnemonic(label->text());
    for (const QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->isVisible() && !button->text().isEmpty())
            texts << WithoutMnemonic(button->text());
    return texts;
}

struct QtTextsCase {
    const char* name;
    Language language;
    // What every text shows, and what a save dialog's button says.
    const char* everyText;
    const char* saveButton;
};

class QtTexts : public ::testing::TestWithParam<QtTextsCase> {};

TEST_P(QtTexts, FileDialogAndStandardButtonsFollowTheInterface) {
    const QtTextsCase& c = GetParam();
    InterfaceTranslation translation;
    ASSERT_TRUE(translation.Install(c.language));
    ASSERT_TRUE(translation.QtTextsTranslated())
        << "Qt's translations (package qt6-translations-l10n) are missing";
    const QRegularExpression every(QString::fromUtf8(c.everyText));

    QFileDialog files(nullptr, QStringLiteral("导出参数"));
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setAcceptMode(QFileDialog::AcceptSave);
    files.show();
    const QStringList shown = ShownTexts(files);
    ASSERT_GE(shown.size(), 4) << shown.join('|').toStdString();
    for (const QString& text : shown)
        EXPECT_TRUE(every.match(text).hasMatch()) << c.name << ": " << text.toStdString();
    bool saveFound = false;
    for (const QPushButton* button : files.findChildren<QPushButton*>())
        saveFound |= WithoutMnemonic(button->text()) == QString::fromUtf8(c.saveButton);
    EXPECT_TRUE(saveFound) << shown.join('|').toStdString();

    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
    for (const QAbstractButton* button : box.buttons())
        EXPECT_TRUE(every.match(WithoutMnemonic(button->text())).hasMatch())
            << c.name << ": " << button->text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Languages, QtTexts,
    ::testing::Values(
        // No Latin letter at all in the Chinese interface.
        QtTextsCase{"Chinese", Language::Chinese, "^[^A-Za-z]*\\p{Han}[^A-Za-z]*$", "保存"},
        QtTextsCase{"English", Language::English, "^[^\\p{Han}]*[A-Za-z][^\\p{Han}]*$", "Save"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zevido
