/*
 * Edits the lock period of each floor in a table backed by m_rows, where table row i and m_rows[i]
 * are the same floor. ReadPeriods() fills both over the link, OnListClick() changes one row in
 * memory, and OnOk() sends the rows marked known. Nothing is written before OK. The on/off switch
 * is not sent here: the caller gets it from Enabled().
 */
#include "dialogs/floor_lock_dlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "dialogs/period_dlg.h"
#include "link/exchange.h"
#include "link/link_pause.h"
#include "core/wire/load_reader.h"
#include "core/wire/lock_card_commands.h"
#include "link/param_client.h"
#include "ui/look.h"

namespace zevido {

namespace {
constexpr uint8_t kFloorCountParam = 11;
constexpr ExchangeTiming kFloorCountRead{50, 1};
constexpr ExchangeTiming kPeriodRead{50, 2};
constexpr ReplyWait kPeriodWriteWait{0};
constexpr int kPeriodWriteTries = 10;
constexpr int kPauseBeforeWriteMs = 50;

QTableWidgetItem* Cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}
}  // namespace

CFloorLockDlg::CFloorLockDlg(Link& link, UiServices& ui, bool enabled, QWidget* parent)
    : QDialog(parent),
      m_link(link),
      m_ui(ui),
      m_enabled(enabled),
      m_switch(new QCheckBox(tr("开通时间段封锁功能"), this)),
      m_list(new QTableWidget(0, 3, this)),
      m_ok(new QPushButton(tr("确定"), this)),
      m_cancel(new QPushButton(tr("取消"), this)) {
    setObjectName(QStringLiteral("CFloorLockDlg"));
    setWindowTitle(tr("时间段楼层封锁功能设置"));
    setFont(ShellDlgFont());
    m_switch->setObjectName(QStringLiteral("switch"));
    m_switch->setChecked(enabled);
    m_list->setObjectName(QStringLiteral("periods"));
    m_list->setHorizontalHeaderLabels({tr("楼层"), tr("起始时间"), tr("终止时间")});
    KeepColumnsWhole(m_list, m_list->horizontalHeader(), 2, 80);
    m_list->verticalHeader()->hide();
    // Moving a header changes only the visual order. ShowRow() addresses columns by logical index,
    // so the texts still land under their own headings.
    m_list->horizontalHeader()->setSectionsMovable(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setShowGrid(true);
    m_list->setMinimumHeight(DluY(153) * 3 / 4);
    ApplyListBackground(m_list);
    m_ok->setObjectName(QStringLiteral("ok"));
    m_ok->setDefault(true);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_switch);
    layout->addWidget(m_list);
    layout->addLayout(buttons);

    // The clicked cell's coordinates are dropped, because OnListClick() works from the selection.
    connect(m_list, &QTableWidget::cellClicked, this, [this] { OnListClick(); });
    connect(m_ok, &QPushButton::clicked, this, &CFloorLockDlg::OnOk);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CFloorLockDlg::ReadPeriods() {
    WaitCursor wait(m_ui);
    BusyScope busy(m_link);
    // Emptied before the first exchange: if the floor count cannot be read, the list stays empty
    // and OnOk() has no rows from an earlier read to write.
    m_rows.clear();
    m_list->setRowCount(0);
    auto count = ReadParameter(m_link, kFloorCountParam, kFloorCountRead);
    if (!count) {
        // Ended by hand, since the scope is still open and the message would otherwise appear
        // under the wait cursor.
        wait.End();
        m_ui.ShowMessage(tr("通讯失败，请刷新!"), UiServices::Icon::Warning);
        return;
    }
    // A count of zero leaves an empty list without a message.
    if (count->value == 0) return;
    const int floors = count->value;
    m_rows.resize(static_cast<size_t>(floors));
    m_list->setRowCount(floors);
    // Rows run from the top floor down: with 12 floors, i = 0 is floor 12 and i = 11 is floor 1.
    // Each row is shown as soon as its read ends, with empty times if no period was decoded.
    const LoadResult result = ReadItems(floors, [&](int i) {
        Row& row = m_rows[static_cast<size_t>(i)];
        row.floor = floors - i;
        bool heard = false;
        auto period = ExchangeDecoded(m_link, LockPeriodReadRequest(row.floor), kPeriodRead,
                                      DecodeLockPeriodReply, &heard);
        if (period) {
            row.period = *period;
            row.known = true;
        }
        ShowRow(i);
        return ItemReadOf(period.has_value(), heard);
    }, {});
    if (result.Complete()) return;
    // Gives each missing row its floor number and cells again, so that it has them even if the
    // callback above never got to it; its floor would otherwise still be 0.
    for (int i : result.missing) {
        m_rows[static_cast<size_t>(i)].floor = floors - i;
        ShowRow(i);
    }
    wait.End();
    // Turns row indexes into floor numbers for the message: of 12 floors, missing rows 0 and 3 are
    // named as floors 12 and 9.
    const std::string missing = MissingItemsText(result.missing, [floors](int i) {
        return std::to_string(floors - i);
    });
    m_ui.ShowMessage(tr("这些楼层的时段未能读出：%1。它们只在修改后写入。")
                         .arg(QString::fromStdString(missing)),
                     UiServices::Icon::Warning);
}

// Builds new cells from m_rows[index]; the table deletes the ones they replace. Must be called
// after each change to a row, since the table does not follow m_rows by itself.
void CFloorLockDlg::ShowRow(int index) {
    const Row& row = m_rows[static_cast<size_t>(index)];
    auto* floor = Cell(QString::number(row.floor));
    floor->setData(Qt::UserRole, row.floor);
    m_list->setItem(index, 0, floor);
    const LockPeriod& p = row.period;
    m_list->setItem(
        index, 1,
        Cell(row.known ? QString::fromStdString(LockTimeText(p.startHour, p.startMinute))
                       : QString()));
    m_list->setItem(
        index, 2,
        Cell(row.known ? QString::fromStdString(LockTimeText(p.endHour, p.endMinute)) : QString()));
}

void CFloorLockDlg::OnListClick() {
    const QList<QTableWidgetItem*> selected = m_list->selectedItems();
    if (m_rows.empty() || selected.isEmpty()) return;
    int index = selected.first()->row();
    // Several rows can be selected, but only the topmost is edited, whatever the order of
    // selection. With 12 floors and rows 5 and 2 selected, that is row 2, floor 10.
    for (QTableWidgetItem* item : selected) index = std::min(index, item->row());
    Row& row = m_rows[static_cast<size_t>(index)];
    const LockPeriod shown = row.known ? row.period : LockPeriod{};
    CPeriodDlg dialog(
        m_ui, static_cast<unsigned>(shown.startHour), static_cast<unsigned>(shown.startMinute),
        static_cast<unsigned>(shown.endHour), static_cast<unsigned>(shown.endMinute), this);
    // Cancel leaves the row as it was, so an unread period stays unknown and is still left out by
    // OnOk().
    if (m_ui.RunDialog(dialog) != QDialog::Accepted) return;
    row.period =
        LockPeriod{static_cast<int>(dialog.StartHour()), static_cast<int>(dialog.StartMinute()),
                   static_cast<int>(dialog.EndHour()), static_cast<int>(dialog.EndMinute())};
    // From here on OnOk() writes the row, even if reading it had failed.
    row.known = true;
    ShowRow(index);
}

void CFloorLockDlg::OnOk() {
    // Taken over before the writes and independent of their outcome.
    m_enabled = m_switch->isChecked();
    {
        WaitCursor wait(m_ui);
        BusyScope busy(m_link);
        for (const Row& row : m_rows) {
            if (!row.known) continue;
            const Request request =
                LockPeriodWriteRequest(EncodeLockPeriodWrite(row.floor, row.period));
            // An attempt fails when no answer comes or when the answer is not an acceptance. The
            // pause precedes each attempt, the first included, so a row that is never confirmed
            // costs 10 x 50 = 500 ms in pauses alone. The break leaves only this loop; the next
            // row follows either way.
            for (int attempt = 0; attempt < kPeriodWriteTries; ++attempt) {
                PauseLink(m_link, kPauseBeforeWriteMs);
                const Answer answer = ExchangeOnce(m_link, request, kPeriodWriteWait);
                if (answer && LockPeriodWriteAccepted(*answer)) break;
            }
        }
    }
    // The wait cursor and the busy scope have ended by now, before the dialog closes.
    accept();
}

}  // namespace zevido
