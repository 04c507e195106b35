#pragma once
// The floor lock editor (dialog 179, "时间段楼层封锁功能设置"): the switch of
// the time-period floor lock as a check box and the lock period of every
// floor, from floor N (the floor count F11) down to floor 1. ReadPeriods
// fills the list from the controller; a click on a row edits its period
// (CPeriodDlg); OK writes the periods with 'F','C' and closes. Cancel writes
// nothing. A period that could not be read stays empty, and the floors
// without one are named in a message; a write that is not confirmed after
// ten attempts is passed over.
//
// A row whose period could not be read is written only when the user edited
// it, so that OK never overwrites a floor's period with a made-up one; such a
// row opens the period editor at 00:00-00:00.

#include <QDialog>
#include <vector>

#include "link/link_context.h"
#include "core/params/lock_periods.h"
#include "ui/ui_services.h"

class QCheckBox;
class QPushButton;
class QTableWidget;

namespace zevido {

class CFloorLockDlg : public QDialog {
    Q_OBJECT
public:
    CFloorLockDlg(Link& link, UiServices& ui, bool enabled, QWidget* parent = nullptr);

    // The floor count, then the period of each floor (blocks for the reads).
    void ReadPeriods();
    // After OK the check box; after Cancel the caller's value.
    bool Enabled() const { return m_enabled; }

    // A click on the list: edits the selected row's period.
    void OnListClick();
    // OK: writes every row that holds a period, then closes.
    void OnOk();

private:
    struct Row {
        int floor = 0;
        bool known = false;  // read from the controller or edited
        LockPeriod period;
    };
    void ShowRow(int index);

    Link& m_link;
    UiServices& m_ui;
    bool m_enabled;
    std::vector<Row> m_rows;
    QCheckBox* m_switch;
    QTableWidget* m_list;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

}  // namespace zevido
