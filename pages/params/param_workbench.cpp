#include "pages/params/param_workbench.h"

#include <QCoreApplication>
#include <QDateTime>

namespace zevido {

void ParamWorkbench::UseHistory(const QString& path) {
    m_history.Close();
    m_path = path;
}

ParamHistory* ParamWorkbench::History() {
    if (!m_path.isEmpty()) {
        m_history.Open(m_path);
        m_path.clear();
        CheckHistory();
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
    m_written[origin.paramSet].emplace(number, before);
    if (!History()) return;
    m_history.AddWrite({QDateTime::currentDateTime(), origin, number, before, after, source});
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
    std::optional<Snapshot> earlier = m_history.LatestSnapshotOf(origin);
    m_history.AddSnapshot(origin, QDateTime::currentDateTime(), values);
    CheckHistory();
    return earlier;
}

}  // namespace zevido
