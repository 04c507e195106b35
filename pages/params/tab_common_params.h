#pragma once
// The common parameter page (tab 6, "常用参数"): the handful of elevator
// parameters that `CommonParamMap` names for the board type, read when the
// page becomes current with an empty list, each row edited by a click as on
// the elevator page, "刷新" to read again. Rows are keyed by their position
// in the map, so a row is found again after an edit by position. The values
// are the link's table of the set, which the elevator page shows too: an
// edit on either page shows on both at once.

#include "core/params/param_catalogue.h"
#include "core/wire/load_reader.h"
#include "ui/page.h"

class QPushButton;

namespace zevido {

class CLoadNotice;
class CParamList;
class ParamPageTools;

class Tab9 : public CPage {
    Q_OBJECT
public:
    explicit Tab9(const PageContext& context, QWidget* parent = nullptr);

    void OnActivate() override;
    void OnControllerChanged() override;

    // "刷新": empties the list and reads it again.
    void Refresh();
    // The set the texts come from (board type 0: by this page's own probe).
    ParamSet CurrentSet() const;

    ParamPageTools& Tools() { return *m_tools; }

private:
    void ReadMappedParams();
    void OnRowClicked();

    bool m_extendedRecords = false;
    LoadResult m_lastRead;  // how the list's read ended
    bool m_running = false;  // a read or an edit is under way
    CParamList* m_list;
    CLoadNotice* m_notice;
    ParamPageTools* m_tools;
    QPushButton* m_refresh;
};

}  // namespace zevido
