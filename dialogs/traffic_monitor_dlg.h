#pragma once
// The traffic monitor ("通讯监视"): a window beside the main window, not
// modal, that lists every frame the program writes and every frame it reads
// or assembles, with its time since the monitor first opened, direction,
// command and meaning, checksum verdict and, for replies, the time since
// their request. A filter by class and command, pause, clear, and "保存"
// writes the rows shown as a text log.
//
// It only looks: it listens on the link's traffic tap while it is open and
// not paused, never reads the port and never writes. Closed, it does not
// listen at all. Login digits are masked before a record is kept.

#include <QDialog>
#include <QElapsedTimer>

#include "link/link_context.h"
#include "core/wire/traffic_tap.h"
#include "ui/ui_services.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace zevido {

class TrafficFilterModel;
class TrafficModel;

class CTrafficMonitorDlg : public QDialog, public TrafficListener {
    Q_OBJECT
public:
    CTrafficMonitorDlg(Link& link, UiServices& ui, QWidget* parent = nullptr);
    ~CTrafficMonitorDlg() override;

    // TrafficListener.
    void OnTraffic(TrafficDirection direction, const char* bytes, size_t count) override;

    // "暂停" / "继续", "清除", "保存" as their buttons do.
    void SetPaused(bool paused);
    void Clear();
    // Asks for a file and writes the log; false when nothing was written.
    bool Save();
    // Writes the rows shown, header first, as UTF-8 text.
    bool SaveTo(const QString& path) const;

    TrafficModel* Model() const { return m_model; }
    TrafficFilterModel* Shown() const { return m_shown; }
    QTableView* View() const { return m_view; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void SizeColumns();
    void UpdateListening();
    void OnCodeSeen(const QString& code, const QString& meaning);
    void ApplyFilter();

    Link& m_link;
    UiServices& m_ui;
    TrafficModel* m_model;
    TrafficFilterModel* m_shown;
    QTableView* m_view;
    QComboBox* m_class;
    QComboBox* m_command;
    QPushButton* m_pause;
    QPushButton* m_clear;
    QPushButton* m_save;
    QLabel* m_count;
    QElapsedTimer m_clock;
    bool m_paused = false;
};

}  // namespace zevido
