#pragma once
// "参数历史": every snapshot and write of the connected controller that this
// laptop's history file holds (its own and colleagues' received ones), shown
// at once, and the shared history server's records of it added when the
// server answers. The server is asked on the shared history's worker, so a
// server that does not answer never holds the window up; a failure is said
// once, under the list, and the local records stay. Nothing is written: not
// to the controller, not to the history.

#include <QDialog>
#include <QString>
#include <vector>

#include "dialogs/param_history_model.h"
#include "history/shared_history_sync.h"

class QLabel;
class QTreeView;

namespace zevido {

class CParamHistoryDlg : public QDialog {
    Q_OBJECT
public:
    // `local`: the history file's records of `controller`, newest first.
    // `sync`: the worker that asks the server; null or not running, only the
    // local records are listed, and `withoutServer` says why.
    CParamHistoryDlg(const ControllerKey& controller, std::vector<HistoryRecord> local,
                     ParamHistoryModel::ValueFormat format, SharedHistorySync* sync,
                     const QString& withoutServer, QWidget* parent = nullptr);

    // The server's answer: its records joined to the list, or why there are none.
    void ShowServerAnswer(const SharedListing& listing);

    const ParamHistoryModel& Model() const { return *m_model; }
    // Asked the server and no answer yet.
    bool Waiting() const { return m_ticket != 0; }
    QString ServerNotice() const;

private:
    void ShowCount();

    ControllerKey m_controller;
    ParamHistoryModel* m_model;
    QTreeView* m_view;
    QLabel* m_count;
    QLabel* m_server;
    quint64 m_ticket = 0;
};

}  // namespace zevido
