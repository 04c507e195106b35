/*
 * Builds a page with the tab control's default factory, then ties it to the run's workbench
 * according to its runtime type. Parameter pages get a pointer to the workbench, while the fault
 * page pushes its rows to it after each finished load. Both ways refer to the caller's workbench,
 * so it must outlive the pages.
 */
#include "app/page_wiring.h"

#include "app/page_tab_ctrl.h"
#include "pages/monitor/data_list.h"
#include "pages/monitor/tab_fault_records.h"
#include "pages/params/tab_common_params.h"
#include "pages/params/tab_door_params.h"
#include "pages/params/tab_elevator_params.h"

namespace zevido {

namespace {
void HandOverFaultRecords(TabFault* page, ParamWorkbench& workbench) {
    QObject::connect(page, &CPage::LoadFinished, page, [page, &workbench] {
        std::vector<ReportFault> records;
        for (int row = 0; row < page->List()->RowCount(); ++row) {
            const QStringList texts = page->List()->RowTexts(row);
            ReportFault record;
            // Columns 0 to 3 go to these fields in order; a row with fewer texts leaves the
            // remaining fields empty.
            std::string* fields[] = {&record.index, &record.code, &record.floor, &record.time};
            for (int c = 0; c < 4 && c < texts.size(); ++c) *fields[c] = texts[c].toStdString();
            if (texts.size() > 1) record.text = page->FaultText(texts[1].toInt()).toStdString();
            records.push_back(record);
        }
        workbench.SetFaultRecords(std::move(records));
    });
}
}  // namespace

CPage* MakeWiredPage(int index, const PageContext& context, ParamWorkbench& workbench) {
    CPage* page = CPageTabCtrl::MakeDefaultPage(index, context);
    // An index outside 0..7 yields a null page; qobject_cast passes null through, so no branch
    // runs and null is returned.
    if (auto* faults = qobject_cast<TabFault*>(page)) HandOverFaultRecords(faults, workbench);
    if (auto* elevator = qobject_cast<TabElevParam*>(page))
        elevator->Tools().SetWorkbench(&workbench);
    if (auto* common = qobject_cast<Tab9*>(page)) common->Tools().SetWorkbench(&workbench);
    if (auto* door = qobject_cast<Tab8*>(page)) door->Tools().SetWorkbench(&workbench);
    return page;
}

}  // namespace zevido
