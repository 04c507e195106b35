/*
 * Lets the user choose the serial or network line and its parameters, and stores them for the next
 * start. The constructor fills the fixed lists, closes the line to probe the ports, then selects
 * the stored settings; what the probe found stays in the port list, m_openErrors, m_adopted and
 * m_networkPort for the later steps. OnOk checks the whole input before it stores anything and
 * leaves the line closed, while reject() opens it again from the stored settings.
 */
#include "dialogs/com_set_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <iterator>

#include "dialogs/network_port_box.h"
#include "dialogs/serial_group_notice.h"
#include "dialogs/shared_history_dlg.h"
#include "link/port_probe.h"
#include "link/serial_group_check.h"
#include "link/settings_store.h"
#include "ui/look.h"
#include "ui/wrap_label.h"

namespace zevido {

namespace {
constexpr int kFirstPort = 1;
// The lines that say why a port is not listed wrap at about this width.
constexpr int kProblemWidthDlu = 200;
constexpr int kLastPort = 14;
// Indexed by the position in the parity list, so the order must match the entries BuildLists adds
// and the indexes ShowSettings picks.
constexpr char kParities[] = {'N', 'O', 'E'};

QComboBox* List(QWidget* parent, const char* name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// The rate is also kept as the item's data, by which ShowSettings finds the entry and OnOk reads
// it back without parsing the text.
void AddRates(QComboBox* box) {
    for (int rate : kBaudRates) box->addItem(QString::number(rate), rate);
}

// One byte that a frame can carry: printable ASCII.
bool IsUsableSpecialCode(const QString& text) {
    // The space (0x20) is accepted, DEL (0x7F) is not. The size test comes first, so an empty text
    // is never indexed.
    return text.size() == 1 && text[0].unicode() >= 0x20 && text[0].unicode() < 0x7F;
}
}  // namespace

CComSetDlg::CComSetDlg(Link& link, UiServices& ui, QWidget* parent)
    : QDialog(parent),
      m_link(link),
      m_ui(ui),
      m_port(List(this, "port")),
      m_elevatorBaud(List(this, "elevatorBaud")),
      m_doorBaud(List(this, "doorBaud")),
      m_dataBits(List(this, "dataBits")),
      m_stopBits(List(this, "stopBits")),
      m_parity(List(this, "parity")),
      m_specialCode(List(this, "specialCode")),
      m_fastLine(new QCheckBox(tr("快速通讯"), this)),
      m_network(new CNetworkPortBox(this)),
      m_portProblem(new CWrapLabel(DluX(kProblemWidthDlu), this)),
      m_unavailable(new CWrapLabel(DluX(kProblemWidthDlu), this)),
      m_ok(new QPushButton(tr("确定"), this)),
      m_cancel(new QPushButton(tr("取消"), this)) {
    setObjectName(QStringLiteral("CComSetDlg"));
    setWindowTitle(tr("串口及专用码设置"));
    setFont(DialogFont());
    m_ok->setObjectName(QStringLiteral("ok"));
    m_ok->setDefault(true);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    // As wide as its longest entry: the device and what the system knows of
    // it tell two adapters apart.
    m_port->setMinimumWidth(DluX(110));
    m_port->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    auto* line = new QGroupBox(tr("串口设置"), this);
    auto* lineForm = new QFormLayout(line);
    lineForm->addRow(tr("端口："), m_port);
    lineForm->addRow(tr("电梯波特率："), m_elevatorBaud);
    lineForm->addRow(tr("门机波特率："), m_doorBaud);
    lineForm->addRow(tr("数据位："), m_dataBits);
    lineForm->addRow(tr("停止位："), m_stopBits);
    lineForm->addRow(tr("校验位："), m_parity);
    m_portProblem->setObjectName(QStringLiteral("portProblem"));
    // Both problem lines stay hidden until ShowSettings has something to say in them; it also
    // reads this hidden state to tell whether the stored port was explained.
    m_portProblem->hide();
    lineForm->addRow(m_portProblem);
    m_unavailable->setObjectName(QStringLiteral("unavailablePorts"));
    m_unavailable->hide();
    lineForm->addRow(m_unavailable);
    auto* code = new QGroupBox(tr("专用码"), this);
    auto* codeForm = new QFormLayout(code);
    codeForm->addRow(tr("专用码："), m_specialCode);
    m_fastLine->setObjectName(QStringLiteral("fastLine"));
    m_fastLine->setToolTip(
        tr("收到完整的应答后立即继续，不等满固定的等待时间（复位和IC卡的等待不变）"));
    codeForm->addRow(m_fastLine);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(m_cancel, QDialogButtonBox::RejectRole);
    AddSharedHistoryButton(buttons);
    auto* layout = new QVBoxLayout(this);
    // Said before any port is tried: outside the device group, none opens.
    layout->addWidget(MakeSerialGroupNotice(this, FindSerialGroupProblem()));
    layout->addWidget(line);
    layout->addWidget(m_network);
    layout->addWidget(code);
    layout->addWidget(buttons);
    connect(m_ok, &QPushButton::clicked, this, &CComSetDlg::OnOk);
    connect(m_cancel, &QPushButton::clicked, this, &CComSetDlg::reject);
    // A network port replaces the COM port, so the list is disabled while the box is ticked. The
    // connection is made before ShowSettings, whose setChecked then disables the list as a click
    // would.
    connect(m_network, &QGroupBox::toggled, m_port, [this](bool on) { m_port->setEnabled(!on); });

    // The order matters: ShowSettings can only select entries that BuildLists and ProbePorts have
    // added, and it needs the errors and the network port number found by the probe.
    BuildLists();
    ProbePorts();
    ShowSettings();
}

void CComSetDlg::AddSharedHistoryButton(QDialogButtonBox* buttons) {
    auto* shared = buttons->addButton(tr("共享历史…"), QDialogButtonBox::ActionRole);
    shared->setObjectName(QStringLiteral("sharedHistory"));
    // Keeps Enter on 确定 even when this button has the focus.
    shared->setAutoDefault(false);
    connect(shared, &QPushButton::clicked, this, [this] {
        CSharedHistoryDlg dialog(m_ui, this);
        // The handler is looked up when the settings are applied, not here, so it may be set after
        // this dialog was built; without one nothing is called.
        dialog.SetAppliedHandler([this](const QString& password) {
            if (m_onSharedHistory) m_onSharedHistory(password);
        });
        m_ui.RunDialog(dialog);
    });
}

void CComSetDlg::BuildLists() {
    AddRates(m_elevatorBaud);
    AddRates(m_doorBaud);
    m_dataBits->addItem(QStringLiteral("7"), 7);
    m_dataBits->addItem(QStringLiteral("8"), 8);
    m_stopBits->addItem(QStringLiteral("1"), 1);
    m_stopBits->addItem(QStringLiteral("2"), 2);
    m_parity->addItem(tr("无"));
    m_parity->addItem(tr("奇"));
    m_parity->addItem(tr("偶"));
    // Comes before lineEdit() and completer() are used, since a combo box that is not editable has
    // neither. NoInsert keeps a typed code out of the list.
    m_specialCode->setEditable(true);
    m_specialCode->setInsertPolicy(QComboBox::NoInsert);
    m_specialCode->lineEdit()->setMaxLength(1);
    // 'm' and 'M' are two codes (the frame carries the byte as it is): the
    // completer must not turn a typed 'm' into the list's 'M'.
    m_specialCode->completer()->setCaseSensitivity(Qt::CaseSensitive);
    for (char c = 'A'; c <= 'Z'; ++c) m_specialCode->addItem(QString(QChar::fromLatin1(c)));
    for (char c = 'a'; c <= 'z'; ++c) m_specialCode->addItem(QString(QChar::fromLatin1(c)));
}

void CComSetDlg::ProbePorts() {
    // Why a network line did not open, before the line closes.
    const QString lastDevice = m_link.Port.DeviceName();
    // Both texts are fetched before ClosePort; further down they are matched against the probed
    // network device.
    const QString lastError = m_link.Port.LastOpenError();
    // The line stays closed while the dialog is open.
    m_link.Port.ClosePort();
    // The qualified name is needed: inside the class, plain ProbePorts would find this method
    // instead of the free function. Each result goes one of three ways: to the network box, into
    // the port list, or into m_openErrors.
    for (const PortProbe& probe : zevido::ProbePorts(kFirstPort, kLastPort)) {
        if (probe.network) {
            // The first network port whose address the box accepts wins; later ones are passed
            // over, and a network port enters neither the list nor m_openErrors.
            if (m_networkPort == 0 && m_network->SetAddress(probe.device)) {
                m_networkPort = probe.number;
                // The error belongs to the device the link last used, so it is shown only if that
                // is this one.
                if (probe.device == lastDevice) m_network->ShowProblem(lastError);
            }
        } else if (probe.opens) {
            QString text = probe.label;
            if (!probe.identity.isEmpty()) text += QStringLiteral("  ") + probe.identity;
            m_port->addItem(text, probe.number);
            // Remembered so that OnOk can store the device under this number, but only if the user
            // picks it.
            if (probe.adopted) m_adopted[probe.number] = probe.device;
        } else {
            m_openErrors[probe.number] = {probe.label, probe.error, probe.present};
        }
    }
}

void CComSetDlg::ShowSettings() {
    LinkSettings shown;
    shown.port = 1;
    shown.elevatorBaud = 9600;
    shown.doorBaud = 38400;
    shown.specialCode = kDefaultSpecialCode;
    // Stored settings replace the whole structure; the values above serve only when nothing could
    // be loaded.
    if (std::optional<LinkSettings> stored = LoadLinkSettings()) shown = *stored;

    // A stored port that did not open is not listed: nothing is selected.
    m_port->setCurrentIndex(m_port->findData(shown.port));
    // findData gives -1 for a port that is not listed, which clears the selection. A stored
    // network port has no entry in m_openErrors and so gets no line here.
    if (m_port->currentIndex() < 0 && m_openErrors.contains(shown.port)) {
        const PortProblem& problem = m_openErrors[shown.port];
        m_portProblem->setText(QStringLiteral("%1: %2").arg(problem.port, problem.why));
        m_portProblem->show();
    }
    // Every other port whose device is there but refused: why, in place.
    QStringList refused;
    // The stored port is left out if it was explained above. isHidden() tells whether the line was
    // hidden explicitly; isVisible() would not do, being false for every child until the dialog
    // itself is shown.
    for (auto it = m_openErrors.cbegin(); it != m_openErrors.cend(); ++it)
        if (it.value().present && !(it.key() == shown.port && !m_portProblem->isHidden()))
            refused << QStringLiteral("%1: %2").arg(it.value().port, it.value().why);
    if (!refused.isEmpty()) {
        m_unavailable->setText(tr("不能打开的串口：") + QLatin1Char('\n') +
                               refused.join(QLatin1Char('\n')));
        m_unavailable->show();
    }
    m_elevatorBaud->setCurrentIndex(m_elevatorBaud->findData(shown.elevatorBaud));
    m_doorBaud->setCurrentIndex(m_doorBaud->findData(shown.doorBaud));
    m_dataBits->setCurrentIndex(m_dataBits->findData(shown.dataBits));
    m_stopBits->setCurrentIndex(m_stopBits->findData(shown.stopBits));
    // Any parity other than 'N' or 'O' is shown as even.
    m_parity->setCurrentIndex(shown.parity == 'N' ? 0 : shown.parity == 'O' ? 1 : 2);
    // Clearing the selection also empties the edit field, so it must precede the text. The code is
    // set as text because it need not be in the list: '5' is valid but has no entry.
    m_specialCode->setCurrentIndex(-1);
    m_specialCode->setEditText(QString(QChar::fromLatin1(shown.specialCode)));
    m_fastLine->setChecked(shown.fastLine);
    // A network port may be stored without being the one in use; the box is ticked only if the
    // stored settings point to it.
    m_network->setChecked(m_networkPort > 0 && shown.port == m_networkPort);
}

// Takes the lowest number that is neither listed nor held by a device that refused to open. With
// COM1 listed, COM2 present but refused and COM3 without a device, the result is 3.
int CComSetDlg::FreePortNumber() const {
    const QList<int> listed = ListedPorts();
    for (int n = kFirstPort; n <= kLastPort; ++n) {
        if (listed.contains(n)) continue;
        if (m_openErrors.contains(n) && m_openErrors[n].present) continue;
        return n;
    }
    return 0;
}

QList<int> CComSetDlg::ListedPorts() const {
    QList<int> ports;
    for (int i = 0; i < m_port->count(); ++i) ports << m_port->itemData(i).toInt();
    return ports;
}

void CComSetDlg::OnOk() {
    const bool network = m_network->isChecked();
    const std::optional<QString> address = m_network->Address();
    if (network && !address) {
        m_ui.ShowMessage(tr("请填写网络端口的主机名或 IP 地址"));
        return;
    }
    // A network port that already has a number keeps it; otherwise a free one is looked for, and 0
    // matters only if the network box is ticked.
    const int networkPort = m_networkPort > 0 ? m_networkPort : FreePortNumber();
    if (network && networkPort == 0) {
        m_ui.ShowMessage(tr("COM1 到 COM14 都已有设备，网络端口没有空闲的端口号"));
        return;
    }
    // Without a selection currentData() is invalid and would turn into port 0 below.
    if (!network && m_port->currentIndex() < 0) {
        m_ui.ShowMessage(tr("没有可用的串口，请检查串口连接后再试"));
        return;
    }
    const QString code = m_specialCode->currentText();
    if (!IsUsableSpecialCode(code)) {
        m_ui.ShowMessage(tr("专用码必须是一个英文字符"));
        m_specialCode->setFocus();
        return;
    }
    LinkSettings settings;
    settings.port = network ? networkPort : m_port->currentData().toInt();
    settings.elevatorBaud = m_elevatorBaud->currentData().toInt();
    settings.doorBaud = m_doorBaud->currentData().toInt();
    // The index is clamped before use, so a list without a selection (-1) gives 'N' rather than a
    // read before the array.
    settings.parity = kParities[qBound(0, m_parity->currentIndex(), int(std::size(kParities)) - 1)];
    // Data and stop bits are worked out from the list position, which ties them to the order in
    // BuildLists: index 0 is 7 data bits or 1 stop bit, index 1 is 8 or 2.
    settings.dataBits = m_dataBits->currentIndex() == 0 ? 7 : 8;
    settings.stopBits = m_stopBits->currentIndex() + 1;
    // The check above limits the code to 0x20-0x7E, so it fits into one byte unchanged.
    settings.specialCode = static_cast<char>(code[0].unicode());
    settings.fastLine = m_fastLine->isChecked();

    // A store that cannot be written says why and keeps the dialog open, so
    // that the user does not restart into the old settings unawares.
    QString why;
    // A device no COM number named before: its number names it from now on.
    if (!network && m_adopted.contains(settings.port) &&
        !StoreDeviceForPort(settings.port, m_adopted[settings.port], &why)) {
        m_ui.ShowMessage(why);
        return;
    }
    // The link settings come last and are written only if the network port was stored, so they are
    // not switched to a number whose address failed to store. The first failure leaves its reason
    // in `why`.
    if (!StoreNetworkPort(network ? networkPort : 0, network ? *address : QString(), &why) ||
        !StoreLinkSettings(settings, &why)) {
        m_ui.ShowMessage(why);
        return;
    }
    m_ui.ShowMessage(tr("请重新启动程序，方能生效"), UiServices::Icon::Information);
    if (m_onRestart) m_onRestart();
    accept();
}

// Escape and closing the window end here too. The line closed by ProbePorts is opened again from
// the stored settings, not from what the lists show; with nothing stored it stays closed. A failed
// opening is reported, and the dialog closes all the same.
void CComSetDlg::reject() {
    if (std::optional<LinkSettings> stored = LoadLinkSettings()) {
        m_link.SpecialCode = stored->specialCode;
        if (!m_link.OpenPort(*stored, stored->elevatorBaud))
            m_ui.ShowMessage(tr("串口初始化失败，请重新设置"));
    }
    QDialog::reject();
}

}  // namespace zevido
