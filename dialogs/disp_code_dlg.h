#pragma once
// The floor display code editor (dialog 152, "楼层显示代码"): the 255 entries of the display
// code list in table order, the current code selected (the first entry when
// no entry carries it). OK gives the chosen entry's code. A text typed into
// the edit part stands for the first entry with exactly that text; any other
// text keeps the dialog open with a message instead of writing -1, the value
// that stands for "nothing selected". It never talks to the controller.

#include <QDialog>
#include <QString>

#include "ui/ui_services.h"

class QComboBox;
class QPushButton;

namespace zevido {

class CWrapLabel;

class CDispCodeDlg : public QDialog {
    Q_OBJECT
public:
    explicit CDispCodeDlg(UiServices& ui, QWidget* parent = nullptr);

    void SetDescription(const QString& description);
    void SetCode(int code);
    // After OK the chosen code; after Cancel the caller's.
    int Code() const { return m_code; }

    void OnOk();

private:
    UiServices& m_ui;
    int m_code = 0;
    CWrapLabel* m_description;
    QComboBox* m_combo;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

}  // namespace zevido
