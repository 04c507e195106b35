#pragma once
// The link settings dialog (dialog 158, "串口及专用码设置").
//
// Opening it closes the line and probes COM1 to COM14; the ports that open
// are listed, each "COM%d" followed by its device and description. 确定
// stores the settings, says "请重新启动程序，方能生效" and asks the program
// to end: new settings take effect at the next start. 取消 reloads the stored
// settings, takes over their special code and re-opens the line at the
// elevator baud.
//
// Each entry shows what the system knows of its device: where a link leads,
// description, manufacturer, serial number, USB vendor and product, and the
// /dev/serial/by-id name. When the user is outside the group that owns the
// serial devices, a line at the top says so with the command that fixes it.
// When the stored port does not open, a line under the lists says why (no
// such device, no permission with the group and the command that joins it,
// held by another program with the process when the system can tell, a
// stored device name longer than any path); below it, every other port whose
// device exists but does not open, with why. A system port that no COM
// number reaches (a stored device stands in its place) is listed under a
// free number, which 确定 then stores for it.
//
// Beside the COM ports, a network port (CNetworkPortBox: a serial device
// server by kind, host and port), stored as `comnet<n>` for the COM number it
// had, else the first one no device stands behind; it is not tried while the
// dialog is open, but why it did not open last time is said under it.
//
// 确定 refuses, with a message and the dialog left open, a port list without
// a selection (no port opened), a network port without a host, and a special
// code that is not one printable ASCII character: a request must never carry
// a NUL there, and the code travels as one byte. A store that cannot be written is said, and the
// dialog stays open.

#include <QDialog>
#include <QMap>
#include <functional>

#include "link/link_context.h"
#include "ui/ui_services.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QPushButton;

namespace zevido {

class CNetworkPortBox;

class CComSetDlg : public QDialog {
    Q_OBJECT
public:
    CComSetDlg(Link& link, UiServices& ui, QWidget* parent = nullptr);

    // Called after the settings were stored: the program must end.
    void SetRestartHandler(std::function<void()> handler) { m_onRestart = std::move(handler); }
    // Called after "共享历史…" stored its settings (CSharedHistoryDlg), which
    // take effect at once.
    void SetSharedHistoryHandler(std::function<void(const QString& password)> handler) {
        m_onSharedHistory = std::move(handler);
    }

    // 确定 and 取消 (also closing the window).
    void OnOk();
    void reject() override;

    // The port numbers listed, in order.
    QList<int> ListedPorts() const;

private:
    void AddSharedHistoryButton(QDialogButtonBox* buttons);
    void BuildLists();
    void ProbePorts();
    void ShowSettings();
    // The COM number for a network port newly chosen: one no device stands
    // behind; 0 when there is none.
    int FreePortNumber() const;

    Link& m_link;
    UiServices& m_ui;
    std::function<void()> m_onRestart;
    std::function<void(const QString&)> m_onSharedHistory;
    QComboBox* m_port;
    QComboBox* m_elevatorBaud;
    QComboBox* m_doorBaud;
    QComboBox* m_dataBits;
    QComboBox* m_stopBits;
    QComboBox* m_parity;
    QComboBox* m_specialCode;
    QCheckBox* m_fastLine;
    CNetworkPortBox* m_network;
    int m_networkPort = 0;  // the COM number the stored network port has; 0: none
    QLabel* m_portProblem;
    QLabel* m_unavailable;  // ports whose device exists but refused, with why
    struct PortProblem {
        QString port;  // "COM1 (/dev/ttyUSB0)"
        QString why;
        bool present = false;  // the device exists: it refused to open
    };
    QMap<int, PortProblem> m_openErrors;  // why each port that was not listed did not open
    QMap<int, QString> m_adopted;  // listed devices that no COM number named: stored on 确定
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

}  // namespace zevido
