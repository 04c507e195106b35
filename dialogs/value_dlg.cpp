/*
 * Lets the user edit one parameter value as text. The caller sets the description and the current
 * text, OnOk() parses what the edit holds, and only a text that parses is stored for Value() and
 * ValueText() and accepts the dialog.
 */
#include "dialogs/value_dlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialogs/one_field_layout.h"
#include "core/params/value_entry.h"
#include "ui/look.h"
#include "ui/wrap_label.h"

namespace zevido {

namespace {
const char kRefused[] = QT_TRANSLATE_NOOP("zevido::CValueDlg", "请输入-32768到65535之间的整数");
}

CValueDlg::CValueDlg(UiServices& ui, QWidget* parent)
    : QDialog(parent),
      m_ui(ui),
      m_description(new CWrapLabel(DluX(144), this)),
      m_edit(new QLineEdit(this)),
      m_ok(new QPushButton(tr("确定"), this)),
      m_cancel(new QPushButton(tr("取消"), this)) {
    setObjectName(QStringLiteral("CValueDlg"));
    setWindowTitle(tr("修改参数"));
    setFont(DialogFont());
    m_description->setObjectName(QStringLiteral("description"));
    // The template's 144 x 80 units at least; a longer text makes it taller.
    m_description->SetLeastHeight(DluY(80));
    m_edit->setObjectName(QStringLiteral("value"));
    m_edit->setFixedWidth(DluX(65));
    LayOutOneFieldEditor(*this, m_description, m_edit, m_ok, m_cancel);
    connect(m_ok, &QPushButton::clicked, this, &CValueDlg::OnOk);
}

void CValueDlg::SetDescription(const QString& description) {
    m_description->setText(description);
}

// Sets m_valueText as well as the edit, so ValueText() gives this text until an accepted OK
// replaces it.
void CValueDlg::SetValueText(const QString& text) {
    m_valueText = text;
    m_edit->setText(text);
}

void CValueDlg::OnOk() {
    const std::optional<uint16_t> value = ParseValueEntry(m_edit->text().toStdString());
    if (!value) {
        // m_value and m_valueText are still untouched here. The refused text stays selected, so
        // that typing replaces it at once.
        m_ui.ShowMessage(tr(kRefused));
        m_edit->selectAll();
        m_edit->setFocus();
        return;
    }
    m_value = *value;
    m_valueText = m_edit->text();
    accept();
}

}  // namespace zevido
