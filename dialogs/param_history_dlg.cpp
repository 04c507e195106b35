/*
 * Lists a controller's records and, when a sync worker runs, adds the server's. The constructor
 * fills the model with the local records, then asks the server and keeps the returned ticket; the
 * answer comes back as a signal and reaches ShowServerAnswer if its ticket is the one kept. There
 * the two lists are joined and the model is filled anew. m_ticket at 0 means no answer is awaited.
 */
#include "dialogs/param_history_dlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/look.h"
#include "ui/wrap_label.h"

namespace zevido {

namespace {
constexpr int kNoticeWidthDlu = 300;

QString OrDash(const QString& text) {
    return text.isEmpty() ? QStringLiteral("—") : text;
}
}  // namespace

CParamHistoryDlg::CParamHistoryDlg(const ControllerKey& controller,
                                   std::vector<HistoryRecord> local,
                                   ParamHistoryModel::ValueFormat format, SharedHistorySync* sync,
                                   const QString& withoutServer, QWidget* parent)
    : QDialog(parent),
      m_controller(controller),
      m_model(new ParamHistoryModel(std::move(format), this)),
      m_view(new QTreeView(this)),
      m_count(new QLabel(this)),
      m_server(new CWrapLabel(DluX(kNoticeWidthDlu), this)) {
    setObjectName(QStringLiteral("CParamHistoryDlg"));
    setWindowTitle(tr("参数历史"));
    setFont(DialogFont());
    // Filled before the server is asked, so the local list stands whatever the server does.
    m_model->SetRecords(std::move(local));
    m_view->setObjectName(QStringLiteral("records"));
    m_view->setModel(m_model);
    m_view->setRootIsDecorated(false);
    m_view->setUniformRowHeights(true);
    m_view->setAlternatingRowColors(true);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->header()->setStretchLastSection(false);
    m_view->header()->setSectionsMovable(false);
    // The engineer's name takes the room that is left (whole in the tooltip).
    KeepColumnsWhole(m_view, m_view->header(), ParamHistoryModel::kEngineer, DluX(50));
    m_view->setMinimumHeight(DluY(100));
    m_count->setObjectName(QStringLiteral("count"));
    m_server->setObjectName(QStringLiteral("server"));
    m_server->setWordWrap(true);
    auto* close = new QPushButton(tr("关闭"), this);
    close->setObjectName(QStringLiteral("close"));
    // Without this a QPushButton in a dialog is auto-default, and Enter could press it.
    close->setAutoDefault(false);

    auto* title =
        new QLabel(tr("程序名称 %1，电梯编号 %2")
                       .arg(OrDash(controller.programName), OrDash(controller.elevatorId)),
                   this);
    title->setObjectName(QStringLiteral("controller"));
    title->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* top = new QHBoxLayout;
    top->addWidget(title);
    top->addStretch();
    top->addWidget(m_count);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_server);
    layout->addLayout(buttons);
    resize(DluX(480), DluY(240));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    // The worker may be missing or stopped; then no request is made, m_ticket stays 0 and the
    // caller's reason is shown.
    if (sync && sync->IsRunning()) {
        connect(sync, &SharedHistorySync::ControllerListed, this,
                [this](quint64 ticket, const SharedListing& listing) {
                    // An answer with another ticket belongs to another request and is dropped.
                    // With the dialog as context object, the connection ends when the dialog is
                    // destroyed.
                    if (ticket == m_ticket) ShowServerAnswer(listing);
                });
        m_ticket = sync->ListController(controller);
        m_server->setText(tr("正在向共享历史服务器询问其他电脑的记录…"));
    } else {
        m_server->setText(withoutServer);
    }
    ShowCount();
}

void CParamHistoryDlg::ShowServerAnswer(const SharedListing& listing) {
    // Cleared first, so the waiting ends on a failure as well as on an answer.
    m_ticket = 0;
    if (!listing.answered) {
        m_server->setText(listing.text + QLatin1Char('\n') + tr("下面只列出本机的记录。"));
        return;
    }
    // Taken before the join because SetRecords replaces the list it measures. With 12 records
    // before and 15 after, added is 3, the records that came from the server alone.
    const size_t before = m_model->Records().size();
    std::vector<HistoryRecord> joined =
        JoinServerRecords(m_model->Records(), listing.records, m_controller);
    const auto added = static_cast<int>(joined.size() - before);
    m_model->SetRecords(std::move(joined));
    m_server->setText(added == 0
                          ? tr("共享历史服务器已回答：本机已有它的全部记录。")
                          : tr("共享历史服务器已回答：另有 %1 条记录只在服务器上。").arg(added));
    ShowCount();
}

QString CParamHistoryDlg::ServerNotice() const {
    return m_server->text();
}

// Counts the model's rows, so it has to run again after the records are replaced.
void CParamHistoryDlg::ShowCount() {
    const int count = m_model->rowCount();
    m_count->setText(count == 0 ? tr("还没有这台控制器的记录") : tr("共 %1 条记录").arg(count));
}

}  // namespace zevido
