/*
 * Edits the six numbers of a clock and hands them back only when each is within its range. The
 * table kSpecs, the enum Edit and FieldOf share one index, so the loops that build, fill and read
 * the edits need no code per field. SetFields copies the caller's values into m_fields and the
 * edits; OnOk parses the edits into a separate copy and replaces m_fields only after the last one
 * passes.
 */
#include "dialogs/clock_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "core/ui/unsigned_field.h"
#include "ui/look.h"

namespace zevido {

namespace {

// One edit: its object name, its label, the highest value accepted (inclusive) and its cell,
// counted in pairs of edit and label.
struct EditSpec {
    const char* name;
    const char* label;
    unsigned high;
    int row, column;
};

// In the order OK reads them.
const EditSpec kSpecs[] = {
    {"year", QT_TRANSLATE_NOOP("zevido::CClockDlg", "年"), 99, 0, 0},
    {"month", QT_TRANSLATE_NOOP("zevido::CClockDlg", "月"), 12, 0, 1},
    {"day", QT_TRANSLATE_NOOP("zevido::CClockDlg", "日"), 31, 0, 2},
    {"hour", QT_TRANSLATE_NOOP("zevido::CClockDlg", "时"), 23, 1, 0},
    {"minute", QT_TRANSLATE_NOOP("zevido::CClockDlg", "分"), 59, 1, 1},
    {"second", QT_TRANSLATE_NOOP("zevido::CClockDlg", "秒"), 59, 1, 2},
};

// The index must be 0 to 5, in the order of kSpecs: a row moved there but not here would put, say,
// the month into the day.
unsigned& FieldOf(ClockFields& f, int edit) {
    unsigned* const fields[] = {&f.year, &f.month, &f.day, &f.hour, &f.minute, &f.second};
    return *fields[edit];
}

}  // namespace

CClockDlg::CClockDlg(UiServices& ui, QWidget* parent) : QDialog(parent), m_ui(ui) {
    setObjectName(QStringLiteral("CClockDlg"));
    setWindowTitle(tr("设置时钟"));
    setFont(DialogFont());
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(DluX(4));
    grid->setVerticalSpacing(DluY(6));
    for (int e = 0; e < kEdits; ++e) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(kSpecs[e].name));
        edit->setFixedSize(DluX(15), DluY(14));
        m_edits[e] = edit;
        // Each field takes two grid columns: the month, column 1, has its edit in 2 and its label
        // in 3.
        grid->addWidget(edit, kSpecs[e].row, 2 * kSpecs[e].column);
        grid->addWidget(new QLabel(tr(kSpecs[e].label), this), kSpecs[e].row,
                        2 * kSpecs[e].column + 1);
    }
    m_ok = new QPushButton(tr("确定"), this);
    m_ok->setObjectName(QStringLiteral("ok"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(tr("取消"), this);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    for (QPushButton* b : {m_ok, m_cancel}) KeepTemplateSize(b, 50);
    connect(m_ok, &QPushButton::clicked, this, &CClockDlg::OnOk);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addSpacing(DluX(19));
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(DluX(25), DluY(40), DluX(20), DluY(10));
    page->addLayout(grid);
    page->addSpacing(DluY(40));
    page->addLayout(buttons);
    SetFields(ClockFields{});
}

void CClockDlg::SetFields(const ClockFields& fields) {
    m_fields = fields;
    for (int e = 0; e < kEdits; ++e) m_edits[e]->setText(QString::number(FieldOf(m_fields, e)));
}

void CClockDlg::OnOk() {
    ClockFields read;
    for (int e = 0; e < kEdits; ++e) {
        const std::optional<unsigned long long> value =
            ParseUnsignedField(m_edits[e]->text().toStdString());
        // The missing value is tested first, before it is dereferenced. For the hour 23 passes,
        // and 24 is refused with the range in the message.
        if (!value || *value > kSpecs[e].high) {
            m_ui.ShowMessage(value ? tr("请输入 0 到 %1 之间的整数。").arg(kSpecs[e].high)
                                   : tr("请输入一个非负整数。"),
                             UiServices::Icon::Warning);
            m_edits[e]->setFocus();
            m_edits[e]->selectAll();
            return;
        }
        // The check above caps the value at 99 or less, so the cast loses nothing.
        FieldOf(read, e) = static_cast<unsigned>(*value);
    }
    m_fields = read;
    accept();
}

}  // namespace zevido
