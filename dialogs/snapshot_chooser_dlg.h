#pragma once
// Chooses what the compare view sets beside the controller's list: one of
// the page's snapshots from the history (by elevator ID and time, newest
// first, each with the engineer and laptop that read it: colleagues' reads
// of the same controllers come from the shared history) or, with
// "参数文件…", a parameter file.

#include <QDialog>
#include <optional>
#include <vector>

#include "history/param_history.h"

class QTreeWidget;

namespace zevido {

class CSnapshotChooserDlg : public QDialog {
    Q_OBJECT
public:
    // `offerFile`: the page can read parameter files.
    CSnapshotChooserDlg(std::vector<SnapshotSummary> snapshots, bool offerFile,
                        QWidget* parent = nullptr);

    // After OK: the chosen snapshot; after "参数文件…": none, FileWanted().
    std::optional<qint64> Chosen() const { return m_chosen; }
    bool FileWanted() const { return m_fileWanted; }
    // Selects the row of a snapshot (as a click would).
    void Select(qint64 id);

private:
    void OnOk();

    std::vector<SnapshotSummary> m_snapshots;
    QTreeWidget* m_list;
    std::optional<qint64> m_chosen;
    bool m_fileWanted = false;
};

}  // namespace zevido
