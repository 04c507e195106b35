/*
 * Lets the user edit a parameter's raw value as sixteen check boxes. Box k, label k and flag k
 * belong together throughout: SetValueText decodes the text and ticks the boxes, SetTitle names
 * them, and OnOk reads them back and encodes the text that ValueText() returns. Nothing else
 * replaces that text, so Cancel leaves what the caller passed in.
 */
#include "dialogs/bits_dlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "i18n/shown_text.h"
#include "core/params/bit_field.h"
#include "core/params/bit_labels.h"
#include "ui/look.h"
#include "ui/wrap_label.h"

namespace zevido {

CBitsDlg::CBitsDlg(QWidget* parent)
    : QDialog(parent),
      m_title(new CWrapLabel(DluX(159), this)),
      m_ok(new QPushButton(tr("确定"), this)),
      m_cancel(new QPushButton(tr("取消"), this)) {
    setObjectName(QStringLiteral("CBitsDlg"));
    setWindowTitle(tr("修改参数"));
    setFont(DialogFont());
    m_title->setObjectName(QStringLiteral("title"));
    m_title->SetLeastHeight(DluY(26));
    m_ok->setObjectName(QStringLiteral("ok"));
    m_ok->setDefault(true);
    m_cancel->setObjectName(QStringLiteral("cancel"));

    // Bits 0-7 (the low byte) down the left column, 8-15 down the right.
    auto* grid = new QGridLayout;
    for (int k = 0; k < 16; ++k) {
        // The number, counted from 1, is a placeholder until SetTitle puts in the label; the
        // object name counts from 0.
        m_boxes[k] = new QCheckBox(QString::number(k + 1), this);
        m_boxes[k]->setObjectName(QStringLiteral("bit%1").arg(k));
        // Row first, then column: k = 10 lands in row 2 of the right column.
        grid->addWidget(m_boxes[k], k % 8, k / 8);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, &CBitsDlg::OnOk);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CBitsDlg::SetTitle(const QString& shown, const std::string& catalogueText) {
    m_title->setText(shown);
    const BitLabelSet labels = ChooseBitLabels(catalogueText);
    for (int k = 0; k < 16; ++k) m_boxes[k]->setText(ShownBitLabel(labels[k]));
}

void CBitsDlg::SetValueText(const std::string& valueText) {
    m_valueText = valueText;
    const BitFlags flags = DecodeBitField(valueText);
    for (int k = 0; k < 16; ++k) m_boxes[k]->setChecked(flags[k]);
}

// The text is encoded before accept(), so a caller that resumes when the dialog ends reads the new
// value.
void CBitsDlg::OnOk() {
    BitFlags flags{};
    for (int k = 0; k < 16; ++k) flags[k] = m_boxes[k]->isChecked();
    m_valueText = EncodeBitField(flags);
    accept();
}

}  // namespace zevido
