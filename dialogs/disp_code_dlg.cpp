/*
 * Lets the user pick a display code from an editable combo box. Each item carries its code as item
 * data; SetCode() preselects one, and OnOk() settles the result from the selected item or else
 * from the typed text. Code() changes only through SetCode() and a successful OnOk().
 */
#include "dialogs/disp_code_dlg.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "dialogs/one_field_layout.h"
#include "i18n/shown_text.h"
#include "core/params/display_code_choice.h"
#include "core/params/display_codes.h"
#include "ui/look.h"
#include "ui/wrap_label.h"

namespace zevido {

namespace {
// Only marked for translation here; tr() looks it up at run time, so the context must stay the
// class's full name.
const char kRefused[] = QT_TRANSLATE_NOOP("zevido::CDispCodeDlg", "请从列表中选择显示代码");
}

CDispCodeDlg::CDispCodeDlg(UiServices& ui, QWidget* parent)
    : QDialog(parent),
      m_ui(ui),
      m_description(new CWrapLabel(DluX(119), this)),
      m_combo(new QComboBox(this)),
      m_ok(new QPushButton(tr("确定"), this)),
      m_cancel(new QPushButton(tr("取消"), this)) {
    setObjectName(QStringLiteral("CDispCodeDlg"));
    setWindowTitle(tr("楼层显示代码"));
    setFont(DialogFont());
    m_description->setObjectName(QStringLiteral("description"));
    m_description->SetLeastHeight(DluY(27));
    m_combo->setObjectName(QStringLiteral("codes"));
    m_combo->setEditable(true);
    // Otherwise Enter in the edit part would add the typed text as an item with no code.
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    m_combo->setMaxVisibleItems(8);
    for (const DisplayCode& entry : DisplayCodeList())
        m_combo->addItem(ShownDisplayCode(entry.text), static_cast<int>(entry.code));
    LayOutOneFieldEditor(*this, m_description, m_combo, m_ok, m_cancel);
    connect(m_ok, &QPushButton::clicked, this, &CDispCodeDlg::OnOk);
}

void CDispCodeDlg::SetDescription(const QString& description) {
    m_description->setText(description);
}

void CDispCodeDlg::SetCode(int code) {
    m_code = code;
    m_combo->setCurrentIndex(static_cast<int>(InitialCodePosition(code)));
}

void CDispCodeDlg::OnOk() {
    // Typing can leave the earlier index in place, so the index counts only while its text is
    // still the one shown.
    const int index = m_combo->currentIndex();
    const QString typed = m_combo->currentText();
    // A chosen entry keeps its own code: the two blank entries share a text.
    if (index >= 0 && typed == m_combo->itemText(index)) {
        m_code = m_combo->itemData(index).toInt();
        accept();
        return;
    }
    const std::optional<int> code = CodeForTypedText(typed.toStdString());
    if (!code) {
        m_ui.ShowMessage(tr(kRefused));
        return;
    }
    m_code = *code;
    accept();
}

}  // namespace zevido
