#pragma once
// The period editor of one floor (dialog 180, "楼层时间段设置"): start and
// end hour and minute, each in its own edit. OK refuses the first field that
// is no number or out of range (hours 0-23, minutes 0-59) with a prompt
// prompt and leaves the focus there; an end before the start is accepted. It
// never talks to the controller.

#include <QDialog>
#include <array>

#include "ui/ui_services.h"

class QLineEdit;
class QPushButton;

namespace zevido {

class CPeriodDlg : public QDialog {
    Q_OBJECT
public:
    CPeriodDlg(UiServices& ui, unsigned startHour, unsigned startMinute, unsigned endHour,
               unsigned endMinute, QWidget* parent = nullptr);

    // After OK the edited values; after Cancel the caller's.
    unsigned StartHour() const { return m_values[0]; }
    unsigned StartMinute() const { return m_values[1]; }
    unsigned EndHour() const { return m_values[2]; }
    unsigned EndMinute() const { return m_values[3]; }

    void OnOk();

private:
    UiServices& m_ui;
    // Start hour, start minute, end hour, end minute: the order OK reads them.
    std::array<unsigned, 4> m_values;
    std::array<QLineEdit*, 4> m_edits{};
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

}  // namespace zevido
