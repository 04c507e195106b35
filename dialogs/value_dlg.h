#pragma once
// The value editor (dialog 148, "修改参数"): the parameter's description above one edit
// with its current value. OK takes only a whole decimal number that a
// parameter write can carry (-32768..65535, blanks around it allowed;
// negative numbers go out as their 16-bit pattern, "-1" as FFFF); any other
// text keeps the dialog open with a message, so that nothing the user did
// not type is ever written. It never talks to the controller.

#include <QDialog>
#include <QString>
#include <cstdint>

#include "ui/ui_services.h"

class QLineEdit;
class QPushButton;

namespace zevido {

class CWrapLabel;

class CValueDlg : public QDialog {
    Q_OBJECT
public:
    explicit CValueDlg(UiServices& ui, QWidget* parent = nullptr);

    void SetDescription(const QString& description);
    void SetValueText(const QString& text);
    // After OK the text as typed; after Cancel the caller's.
    QString ValueText() const { return m_valueText; }
    // The 16 bits to write; meaningful after OK.
    uint16_t Value() const { return m_value; }

    // OK: checks the text, then closes.
    void OnOk();

private:
    UiServices& m_ui;
    QString m_valueText;
    uint16_t m_value = 0;
    CWrapLabel* m_description;
    QLineEdit* m_edit;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

}  // namespace zevido
