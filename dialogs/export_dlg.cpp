/*
 * Asks for the export format and the title block of the record, and remembers part of the answers
 * in the registry. The constructor fills the fields from the stored values and from what the
 * caller knows, OnFormat() enables the record's fields for PDF only, and accept() stores the
 * choices before it closes the dialog. The caller then reads the result through the getters.
 */
#include "dialogs/export_dlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "link/registry_key.h"
#include "ui/look.h"

namespace zevido {

namespace {
const QString kKey = QStringLiteral("Software\\ZEVIDO");
const QString kSite = QStringLiteral("reportsite");
const QString kEngineer = QStringLiteral("reportengineer");
const QString kFormat = QStringLiteral("reportformat");
constexpr int kFieldWidthDlu = 150;

// A missing key or value gives an empty string. For the text fields that means an empty edit; for
// the format it means PDF, since only the stored text "csv" selects the other button.
QString Kept(const QString& name) {
    CRegistryKey key;
    if (!key.OpenKey(kKey)) return {};
    return key.ReadString(name, 1024).value_or(QString());
}

// Puts a dash in place of an empty text, so that a missing value is visible as such, and lets the
// user select the text with the mouse.
QLabel* Shown(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text.isEmpty() ? QStringLiteral("—") : text, parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}
}  // namespace

CExportDlg::CExportDlg(const Known& known, QWidget* parent)
    : QDialog(parent),
      m_csv(new QRadioButton(tr("CSV 表格（参数列表）"), this)),
      m_pdf(new QRadioButton(tr("PDF 调试记录（可打印、签字）"), this)),
      m_site(new QLineEdit(Kept(kSite), this)),
      m_elevatorId(new QLineEdit(known.elevatorId, this)),
      m_engineer(new QLineEdit(Kept(kEngineer), this)),
      m_record(new QGroupBox(tr("调试记录"), this)) {
    setObjectName(QStringLiteral("CExportDlg"));
    setWindowTitle(tr("导出参数"));
    setFont(DialogFont());
    m_csv->setObjectName(QStringLiteral("csv"));
    m_pdf->setObjectName(QStringLiteral("pdf"));
    m_site->setObjectName(QStringLiteral("site"));
    m_elevatorId->setObjectName(QStringLiteral("elevatorId"));
    m_engineer->setObjectName(QStringLiteral("engineer"));
    for (QLineEdit* edit : {m_site, m_elevatorId, m_engineer})
        edit->setMinimumWidth(DluX(kFieldWidthDlu));
    // The ID the controller gave is the record's; only a missing one is typed.
    m_elevatorId->setReadOnly(!known.elevatorId.isEmpty());
    (Kept(kFormat) == QLatin1String("csv") ? m_csv : m_pdf)->setChecked(true);

    auto* format = new QGroupBox(tr("格式"), this);
    auto* formatLayout = new QVBoxLayout(format);
    // The layout moves both buttons under the same group box. Radio buttons exclude each other
    // only among siblings, so the two must keep a common parent.
    formatLayout->addWidget(m_csv);
    formatLayout->addWidget(m_pdf);

    auto* form = new QFormLayout(m_record);
    form->addRow(tr("工程名称："), m_site);
    form->addRow(tr("电梯编号："), m_elevatorId);
    form->addRow(tr("调试人员："), m_engineer);
    form->addRow(tr("程序名称："), Shown(known.programName, m_record));
    form->addRow(tr("主板类型："), Shown(QString::number(known.boardType), m_record));
    form->addRow(tr("参数组："), Shown(known.setName, m_record));
    form->addRow(tr("日期："), Shown(known.date, m_record));

    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(tr("确定"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    auto* cancel = buttons->addButton(tr("取消"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(format);
    layout->addWidget(m_record);
    layout->addWidget(buttons);

    // Goes through the class's own accept(), which stores the values; Cancel stores nothing.
    connect(ok, &QPushButton::clicked, this, &CExportDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pdf, &QRadioButton::toggled, this, &CExportDlg::OnFormat);
    // The button was checked before the connection was made, so the first state has to be applied
    // by hand.
    OnFormat();
}

void CExportDlg::OnFormat() {
    // Disabling the group box disables the fields in it but keeps their text, so switching the
    // format back and forth loses nothing.
    m_record->setEnabled(m_pdf->isChecked());
}

CExportDlg::Format CExportDlg::Chosen() const {
    return m_pdf->isChecked() ? Format::Pdf : Format::Csv;
}

QString CExportDlg::Site() const {
    return m_site->text().trimmed();
}

QString CExportDlg::ElevatorId() const {
    return m_elevatorId->text().trimmed();
}

QString CExportDlg::Engineer() const {
    return m_engineer->text().trimmed();
}

void CExportDlg::accept() {
    // Kept where it can be; an unwritable store only means typing it again.
    CRegistryKey key;
    // Two steps to the path that Kept() opens as kKey; the second is tried only when the first
    // succeeded.
    if (key.CreateKey(QStringLiteral("Software")) && key.CreateKey(QStringLiteral("ZEVIDO"))) {
        key.WriteString(kFormat,
                        Chosen() == Format::Pdf ? QStringLiteral("pdf") : QStringLiteral("csv"));
        // A CSV export leaves the stored site and engineer as they were, even if the fields were
        // edited before the format was switched. The elevator ID is not stored: the next dialog
        // starts from the one it is given.
        if (Chosen() == Format::Pdf) {
            key.WriteString(kSite, Site());
            key.WriteString(kEngineer, Engineer());
        }
    }
    QDialog::accept();
}

}  // namespace zevido
