#pragma once
// The bit-field editor (dialog 150, "修改参数"): sixteen check boxes for the bits of a
// parameter's raw `ValueText`, labelled by recognising the parameter's text.
// OK gives back the four digits, upper case, low byte's pair first, for the
// caller to send unchanged. It never talks to the controller.

#include <QDialog>
#include <QString>
#include <array>
#include <string>

class QCheckBox;
class QPushButton;

namespace zevido {

class CWrapLabel;

class CBitsDlg : public QDialog {
    Q_OBJECT
public:
    explicit CBitsDlg(QWidget* parent = nullptr);

    // The parameter's text as the list shows it, and its catalogue text
    // (Chinese, TextById): the labels are chosen by the catalogue text, so
    // that they do not depend on the interface language.
    void SetTitle(const QString& shown, const std::string& catalogueText);
    // The four digits as the controller sent them; ticks the boxes.
    void SetValueText(const std::string& valueText);
    // After OK the boxes' digits; after Cancel the caller's.
    const std::string& ValueText() const { return m_valueText; }

    void OnOk();

private:
    std::string m_valueText;
    CWrapLabel* m_title;
    std::array<QCheckBox*, 16> m_boxes{};
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

}  // namespace zevido
