#pragma once
// The clock editor (dialog 151, "设置时钟"): year, month, day, hour, minute
// and second of the controller's clock, each in its own edit. OK refuses the
// first field, in that order, that is no number ("请输入一个非负整数。") or
// outside its range ("请输入 0 到 N 之间的整数。"), and puts the focus into
// it; the fields after it are not looked at.
// Every range starts at 0, so month 0 and day 0 are taken as entered. It
// never talks to the controller.

#include <QDialog>
#include <array>

#include "core/monitor/clock_fields.h"
#include "ui/ui_services.h"

class QLineEdit;
class QPushButton;

namespace zevido {

class CClockDlg : public QDialog {
    Q_OBJECT
public:
    explicit CClockDlg(UiServices& ui, QWidget* parent = nullptr);

    // The fields shown when the dialog opens; after OK the edited ones,
    // after Cancel the caller's.
    void SetFields(const ClockFields& fields);
    ClockFields Fields() const { return m_fields; }

    void OnOk();

private:
    enum Edit { kYear, kMonth, kDay, kHour, kMinute, kSecond, kEdits };

    UiServices& m_ui;
    ClockFields m_fields;
    std::array<QLineEdit*, kEdits> m_edits{};
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

}  // namespace zevido
