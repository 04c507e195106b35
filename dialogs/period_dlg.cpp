/*
 * Edits four numbers, two times of day, and hands them back through the getters. The constructor
 * fills one edit per number from m_values; OnOk reads the edits into a local copy and replaces
 * m_values just before accepting. The caller's numbers therefore stand until every field has
 * passed.
 */
#include "dialogs/period_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ui/unsigned_field.h"
#include "ui/look.h"

namespace zevido {

namespace {
// Both tables share the index order of m_values and m_edits, so one loop index serves all four.
const char* const kNames[4] = {"startHour", "startMinute", "endHour", "endMinute"};
const unsigned kHighest[4] = {23, 59, 23, 59};
}  // namespace

CPeriodDlg::CPeriodDlg(UiServices& ui, unsigned startHour, unsigned startMinute, unsigned endHour,
                       unsigned endMinute, QWidget* parent)
    : QDialog(parent),
      m_ui(ui),
      m_values{startHour, startMinute, endHour, endMinute},
      m_ok(new QPushButton(tr("确定"), this)),
      m_cancel(new QPushButton(tr("取消"), this)) {
    setObjectName(QStringLiteral("CPeriodDlg"));
    setWindowTitle(tr("楼层时间段设置"));
    setFont(ShellDlgFont());
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("起始时间："), this), 0, 0);
    grid->addWidget(new QLabel(tr("终止时间："), this), 1, 0);
    for (int i = 0; i < 4; ++i) {
        m_edits[i] = new QLineEdit(QString::number(m_values[i]), this);
        m_edits[i]->setObjectName(QString::fromLatin1(kNames[i]));
        m_edits[i]->setFixedWidth(DluX(36));
        // Row 0 is the start and row 1 the end; hours go to column 1 and minutes to column 3, with
        // column 2 left for the colons. For i = 3 this gives row 1, column 3.
        grid->addWidget(m_edits[i], i / 2, 1 + 2 * (i % 2));
    }
    grid->addWidget(new QLabel(QStringLiteral("："), this), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("："), this), 1, 2);
    m_ok->setObjectName(QStringLiteral("ok"));
    m_ok->setDefault(true);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, &CPeriodDlg::OnOk);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CPeriodDlg::OnOk() {
    std::array<unsigned, 4> values{};
    for (int i = 0; i < 4; ++i) {
        const auto number = ParseUnsignedField(m_edits[i]->text().toStdString());
        // An empty prompt means the field passed. For an hour of 24 the limit is 23 and the prompt
        // names 0 to 23.
        QString prompt;
        if (!number) {
            prompt = tr("请输入一个非负整数。");
        } else if (*number > kHighest[i]) {
            prompt = tr("请输入 0 到 %1 之间的整数。").arg(kHighest[i]);
        }
        if (!prompt.isEmpty()) {
            m_ui.ShowMessage(prompt);
            m_edits[i]->selectAll();
            m_edits[i]->setFocus();
            return;
        }
        // The cast loses nothing, as the number is at most 59 here.
        values[i] = static_cast<unsigned>(*number);
    }
    m_values = values;
    accept();
}

}  // namespace zevido
