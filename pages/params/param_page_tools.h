#pragma once
// The workbench beside a parameter list: a search line ("搜索参数", Ctrl+F)
// that filters the rows as the user types, "历史…" (the controller's
// snapshots and writes from every laptop, read-only), "对比…" (the list beside a
// snapshot from the history or a parameter file, with a selective write),
// the page's "导入" (the same view against a file, every difference ticked),
// "导出…" (CSV or the PDF commissioning record), and the marks on rows
// written in this run or changed since the last read of the same
// controller. Every write here is the parameter service's, after the access
// check, and goes into the history with where it came from.

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "dialogs/compare_dlg.h"
#include "history/param_history.h"
#include "link/link_context.h"
#include "core/params/param_catalogue.h"
#include "pages/params/param_list.h"
#include "core/params/param_report.h"
#include "core/wire/load_reader.h"
#include "ui/ui_services.h"

class QLineEdit;
class QPushButton;
class QWidget;

namespace zevido {

class ParamWorkbench;

// What a page lends its tools.
struct ParamPageHooks {
    QString page;  // "elevator", "door" or "common": the history's page
    // The set the list shows (with the link's board type and the
    // controller's identity, where a snapshot came from).
    std::function<ParamSet()> set;
    // A value as the page's list shows it.
    CompareFormatter format;
    // The page has parameter files (*.F): the compare view offers one, and
    // the page's 导入 uses one (ChooseParamFile checks it against the set).
    bool hasFiles = false;
    // False while an operation of the page runs: the tools start nothing then.
    std::function<bool()> idle;
    // How the list's last read ended, with the parameter number of each of
    // its items; unset: the list counts as whole.
    std::function<LoadResult()> lastRead;
    std::function<int(int item)> numberOfItem;
    bool readsIdentity = false;  // 'A','B' and 'A','2' answer on this line
    bool keepsHistory = false;   // complete reads become snapshots
};

class ParamPageTools : public QObject {
    Q_OBJECT
public:
    ParamPageTools(Link& link, UiServices& ui, CParamList& list, QWidget* page,
                   ParamPageHooks hooks);

    // Null: the tools work without history (no snapshots, no marks).
    void SetWorkbench(ParamWorkbench* workbench) { m_workbench = workbench; }

    QLineEdit* SearchLine() const { return m_search; }
    QPushButton* HistoryButton() const { return m_history; }
    QPushButton* CompareButton() const { return m_compare; }
    QPushButton* ExportButton() const { return m_export; }

    // A complete read of the list: the identity, the snapshot, the marks.
    void OnAllRead();
    // A write the read-back confirmed.
    void OnConfirmed(int number, uint16_t before, uint16_t after,
                     WriteSource source = WriteSource::Edit);
    // Rows were added or changed: the filter and the marks again.
    void Refilter();
    // Another controller answers now: the identity and the earlier read of
    // the last one are not its.
    void Forget();

    // "历史…", "对比…", the page's "导入" and "导出…".
    void ShowHistory();
    void Compare();
    void Import();
    void Export();

private:
    // True when the list is whole, or the user, told what it lacks, goes on.
    bool WholeOrAgreed(const QString& what);
    // The program name and elevator ID, where this line can ask for them.
    void ReadIdentity();
    std::vector<ParamEntry> ListValues() const;
    SnapshotOrigin Origin() const;
    void Mark();
    void CompareWith(const QString& otherName, const std::vector<ParamEntry>& other,
                     WriteSource source);
    // The service's write with its read-back: the value read back.
    std::optional<uint16_t> Write(int number, uint16_t value);
    std::optional<Snapshot> ChooseSnapshot(bool* fileWanted);
    // Every write to the controller, this laptop's and the team's (for the
    // PDF record); none without an elevator ID.
    std::vector<ReportWrite> MaintenanceRecord(const SnapshotOrigin& origin) const;
    // A parameter file the user chooses, checked against the list's set; the
    // door machine's F0 is never among its values. Says why when none.
    std::optional<std::vector<ParamEntry>> ReadFile(const QString& caption);

    Link& m_link;
    UiServices& m_ui;
    CParamList& m_list;
    QWidget* m_page;
    ParamPageHooks m_hooks;
    ParamWorkbench* m_workbench = nullptr;
    QString m_programName, m_elevatorId;  // of the last complete read
    std::optional<Snapshot> m_previous;   // the read before it, same controller
    QLineEdit* m_search;
    QPushButton* m_history;
    QPushButton* m_compare;
    QPushButton* m_export;
};

}  // namespace zevido
