/*
 * Keeps the state the parameter pages share during one run: the first old value of each parameter
 * written, and the history file that stores snapshots and confirmed writes. UseHistory only
 * remembers a path; the first call of History opens it and starts sharing if that is not running.
 * NoteConfirmedWrite and StoreSnapshot go through History and wake the sync after a successful
 * store. StartSharing can run before the file is opened, since it falls back on the remembered
 * path.
 */
#include "pages/params/param_workbench.h"

#include <QCoreApplication>
#include <QDateTime>

namespace zevido {

ParamWorkbench::ParamWorkbench(UiServices& ui) : m_ui(ui) {
    QObject::connect(&m_sync, &SharedHistorySync::Problem, &m_sync,
                     [this](const QString& text) { TellShared(text); });
}

void ParamWorkbench::TellShared(const QString& text) {
    if (m_tellShared) {
        m_tellShared(text);
        return;
    }
    m_ui.ShowMessage(text, UiServices::Icon::Warning,
                     QCoreApplication::translate("zevido::ParamWorkbench", "共享历史"));
}

void ParamWorkbench::UseSharedHistory(const SharedHistorySettings& settings,
                                      const QString& password) {
    m_shared = settings;
    m_sharedPassword = password;
    m_sharedAddressShown.clear();
    m_sync.Stop();
    StartSharing();
}

// Called both for new settings and after the history opens, so it must bear being run twice with
// the same settings. Without an address or a path it returns and starts nothing.
void ParamWorkbench::StartSharing() {
    m_history.SetAuthor({m_shared.engineer, m_history.CurrentAuthor().laptop});
    // The recorder's records wait in the same file from the start: sending
    // does not wait for the parameter history's first use.
    const QString path = m_history.IsOpen() ? m_history.Path() : m_path;
    if (m_shared.address.isEmpty() || path.isEmpty()) return;
    QString why;
    const std::optional<SharedServerAddress> address =
        ParseSharedServerAddress(m_shared.address, &why);
    if (!address) {
        // The second call would repeat the message for the same bad address; UseSharedHistory
        // clears the remembered one, so newly applied settings are told again.
        if (m_sharedAddressShown != m_shared.address) {
            m_sharedAddressShown = m_shared.address;
            TellShared(QCoreApplication::translate("zevido::ParamWorkbench",
                                                   "共享历史地址 %1 无效：%2。记录只保存在本机。")
                           .arg(m_shared.address, why));
        }
        return;
    }
    m_sync.Start({path, *address, m_sharedPassword, m_history.CurrentAuthor()});
}

void ParamWorkbench::UseHistory(const QString& path) {
    m_sync.Stop();
    m_history.Close();
    m_path = path;
}

ParamHistory* ParamWorkbench::History() {
    if (!m_path.isEmpty()) {
        m_history.Open(m_path);
        // Cleared whether or not the opening worked: a file that failed is not tried again until
        // UseHistory names a path.
        m_path.clear();
        CheckHistory();
        if (m_history.IsOpen() && !m_sync.IsRunning()) StartSharing();
    }
    return m_history.IsOpen() ? &m_history : nullptr;
}

void ParamWorkbench::CheckHistory() {
    if (m_history.IsOpen() || m_failureShown || m_history.Error().isEmpty()) return;
    m_failureShown = true;
    m_ui.ShowMessage(
        m_history.Error() + QCoreApplication::translate("zevido::ParamWorkbench",
                                                        "\n参数历史已关闭，其余功能照常使用。"),
        UiServices::Icon::Warning,
        QCoreApplication::translate("zevido::ParamWorkbench", "参数历史"));
}

void ParamWorkbench::NoteConfirmedWrite(const SnapshotOrigin& origin, int number, uint16_t before,
                                        uint16_t after, WriteSource source) {
    // emplace leaves an existing entry alone, so writes 5 to 7 and 7 to 9 still give 5 as the
    // value before. It comes ahead of the history check, so marks work without a history.
    m_written[origin.paramSet].emplace(number, before);
    if (!History()) return;
    if (m_history.AddWrite({QDateTime::currentDateTime(), origin, number, before, after, source}))
        m_sync.Kick();
    CheckHistory();
}

std::optional<uint16_t> ParamWorkbench::WrittenSinceStart(const QString& paramSet,
                                                          int number) const {
    const auto pageWrites = m_written.find(paramSet);
    if (pageWrites == m_written.end()) return std::nullopt;
    const auto write = pageWrites->second.find(number);
    if (write == pageWrites->second.end()) return std::nullopt;
    return write->second;
}

std::optional<Snapshot> ParamWorkbench::StoreSnapshot(const SnapshotOrigin& origin,
                                                      const std::vector<ParamEntry>& values) {
    if (!History()) return std::nullopt;
    // Must be fetched before the new snapshot is added, or the list would be compared with itself.
    std::optional<Snapshot> earlier = m_history.LatestSnapshotOf(origin);
    if (m_history.AddSnapshot(origin, QDateTime::currentDateTime(), values)) m_sync.Kick();
    CheckHistory();
    return earlier;
}

}  // namespace zevido
