#pragma once
// The elevator parameter page (tab 5, "电梯参数"): every parameter of the set
// the board type names, read when the page becomes current with an empty
// list, each row edited by a click (EditParam), "刷新" to read again, "复位"
// to reset the F parameters, "保存" and "导入" for parameter files and
// "IC卡授权" for the IC card editor.
//
// The read of all parameters shows "F n / last" with a Cancel; a cancel, or
// leaving the page, stops it and keeps the rows read so far. "复位" asks
// first. One operation at a time: a click or a button while another runs is
// ignored.

#include <QPushButton>

#include "core/wire/load_reader.h"
#include "core/params/param_catalogue.h"
#include "pages/params/param_editing.h"
#include "pages/params/param_list.h"
#include "pages/params/param_page_tools.h"
#include "ui/page.h"

namespace zevido {

class CLoadNotice;

class TabElevParam : public CPage {
    Q_OBJECT
public:
    explicit TabElevParam(const PageContext& context, QWidget* parent = nullptr);

    void OnActivate() override;
    void OnControllerChanged() override;
    void OnDeactivate() override;

    // "刷新": empties the list and reads it again.
    void Refresh();
    // The set the list shows (and the re-read after an edit formats with).
    ParamSet CurrentSet() const;

    CParamList& List() { return *m_list; }
    ParamPageTools& Tools() { return *m_tools; }

private:
    // The read of all parameters; LoadFinished when it ends, however it ends.
    void ReadAllParams();
    // True when it read the last parameter.
    bool ReadEachParam();
    void OnRowClicked();
    void ResetParams();
    // Asks, sends the reset and waits for its reply; true when it was done.
    bool ResetDone();
    void OpenCardDialog();
    void SaveToFile();
    // The file beside the list, every difference ticked for 写入选中.
    void ImportFromFile();

    bool m_keepReading = false;
    LoadResult m_lastRead;  // how the list's read ended
    bool m_extendedRecords = false;
    bool m_running = false;  // an operation of this page is under way
    ParamEditContext EditContext();

    CParamList* m_list;
    CLoadNotice* m_notice;
    ParamPageTools* m_tools;
    QPushButton* m_card;
    QPushButton* m_save;
    QPushButton* m_import;
    QPushButton* m_reset;
    QPushButton* m_refresh;
};

}  // namespace zevido
