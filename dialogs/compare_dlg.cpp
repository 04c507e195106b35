/*
 * Shows two parameter lists side by side in a table and writes the other list's values to the
 * controller for the rows the user ticks. Table row i stands for m_entries[i], so entry index and
 * row are interchangeable and sorting must stay off. Fill() builds the cells from the entries, in
 * the constructor and again after a write run. The ticks live only in the first table column;
 * WriteTicked() collects them, updates the entries from the read-backs and calls Fill() again.
 */
#include "dialogs/compare_dlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/look.h"

namespace zevido {

namespace {
// The order must match the header labels set in the constructor. kColumns comes last so that its
// value, 5, is the column count.
enum Column { kTick, kNumber, kText, kController, kOther, kColumns };
const QColor kDiffers(255, 221, 170);

QTableWidgetItem* ReadOnly(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}
}  // namespace

CCompareDlg::CCompareDlg(UiServices& ui, const QString& otherName,
                         std::vector<CompareEntry> entries, CompareFormatter format,
                         CompareWriter write, QWidget* parent)
    : QDialog(parent),
      m_ui(ui),
      m_entries(std::move(entries)),
      m_format(std::move(format)),
      m_write(std::move(write)),
      m_table(new QTableWidget(this)),
      m_onlyDifferences(new QCheckBox(tr("只看不同"), this)),
      m_summary(new QLabel(this)) {
    setObjectName(QStringLiteral("CCompareDlg"));
    setWindowTitle(tr("参数对比"));
    setFont(DialogFont());
    m_table->setObjectName(QStringLiteral("compareTable"));
    m_table->setColumnCount(kColumns);
    m_table->setHorizontalHeaderLabels(
        {QString(), tr("编号"), tr("说明"), tr("控制器"), otherName});
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    KeepColumnsWhole(m_table, m_table->horizontalHeader(), kText, DluX(120));
    m_table->setMinimumHeight(DluY(120));
    m_onlyDifferences->setObjectName(QStringLiteral("onlyDifferences"));
    auto* writeButton = new QPushButton(tr("写入选中"), this);
    writeButton->setObjectName(QStringLiteral("writeTicked"));
    // Push buttons in a QDialog are auto-default unless told otherwise, so Enter could press this
    // one and start a write.
    writeButton->setAutoDefault(false);
    auto* close = new QPushButton(tr("关闭"), this);
    close->setObjectName(QStringLiteral("cancel"));
    close->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_onlyDifferences);
    buttons->addWidget(m_summary, 1);
    buttons->addWidget(writeButton);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
    resize(DluX(360), DluY(300));

    connect(m_onlyDifferences, &QCheckBox::toggled, this, &CCompareDlg::SetOnlyDifferences);
    connect(writeButton, &QPushButton::clicked, this, &CCompareDlg::WriteTicked);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    Fill();
}

// Replaces the cells rather than editing them, so one routine serves the first fill and the
// refresh after a write. Entries are neither added nor removed after construction, so a row keeps
// its entry between two calls.
void CCompareDlg::Fill() {
    m_table->setRowCount(static_cast<int>(m_entries.size()));
    for (int row = 0; row < static_cast<int>(m_entries.size()); ++row) {
        const CompareEntry& e = m_entries[static_cast<size_t>(row)];
        auto* tick = new QTableWidgetItem;
        // Only a differing row has something to write.
        tick->setFlags(e.Differs() ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable
                                   : Qt::ItemFlags(Qt::NoItemFlags));
        if (e.Differs()) {
            // Must be read before setItem() below, which deletes the item it replaces. On the
            // first fill there is no old item and the row starts unticked. After a write, a row
            // that still differs keeps its tick, so the button can be pressed again for the rest;
            // a row that became equal loses its box.
            const QTableWidgetItem* old = m_table->item(row, kTick);
            tick->setCheckState(old ? old->checkState() : Qt::Unchecked);
        }
        m_table->setItem(row, kTick, tick);
        m_table->setItem(row, kNumber, ReadOnly(e.label));
        m_table->setItem(row, kText, ReadOnly(e.text));
        m_table->item(row, kText)->setToolTip(e.text);  // whole where the column is narrower
        m_table->setItem(row, kController,
                         ReadOnly(e.controller ? m_format(e.number, *e.controller) : QString()));
        m_table->setItem(row, kOther, ReadOnly(e.other ? m_format(e.number, *e.other) : QString()));
        // Runs once all five cells are set, because item() returns null for a cell without an
        // item.
        for (int c = 0; c < kColumns; ++c)
            m_table->item(row, c)->setBackground(e.Differs() ? QBrush(kDiffers) : QBrush());
    }
    m_summary->setText(tr("%1 个参数不同").arg(DifferenceCount()));
    // Applies the filter to the new state: while it is on, a row that a write has made equal
    // disappears.
    SetOnlyDifferences(m_onlyDifferences->isChecked());
}

int CCompareDlg::DifferenceCount() const {
    int count = 0;
    for (const CompareEntry& e : m_entries) count += e.Differs() ? 1 : 0;
    return count;
}

void CCompareDlg::SetOnlyDifferences(bool on) {
    // setChecked() emits toggled, which calls this method again with the same value. The test is
    // false then, so the nesting ends after one level.
    if (m_onlyDifferences->isChecked() != on) m_onlyDifferences->setChecked(on);
    for (int row = 0; row < static_cast<int>(m_entries.size()); ++row)
        m_table->setRowHidden(row, on && !m_entries[static_cast<size_t>(row)].Differs());
}

// The first entry with the number wins; -1 means that none has it, and callers must test for that
// before using it as a row.
int CCompareDlg::RowOf(int number) const {
    for (size_t row = 0; row < m_entries.size(); ++row)
        if (m_entries[row].number == number) return static_cast<int>(row);
    return -1;
}

bool CCompareDlg::RowShown(int number) const {
    const int row = RowOf(number);
    return row >= 0 && !m_table->isRowHidden(row);
}

void CCompareDlg::SetTicked(int number, bool ticked) {
    const int row = RowOf(number);
    QTableWidgetItem* tick = row >= 0 ? m_table->item(row, kTick) : nullptr;
    // Setting a check state on an item makes a box appear, so the flag test keeps boxes off the
    // equal rows.
    if (tick && (tick->flags() & Qt::ItemIsUserCheckable))
        tick->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void CCompareDlg::TickEveryDifference() {
    for (const CompareEntry& e : m_entries)
        if (e.Differs()) SetTicked(e.number, true);
}

bool CCompareDlg::Ticked(int row) const {
    const QTableWidgetItem* tick = m_table->item(row, kTick);
    return tick && (tick->flags() & Qt::ItemIsUserCheckable) && tick->checkState() == Qt::Checked;
}

void CCompareDlg::WriteTicked() {
    // Entry indexes are gathered first, which gives the progress its total and fixes the selection
    // before anything is written.
    std::vector<size_t> ticked;
    for (size_t row = 0; row < m_entries.size(); ++row)
        if (Ticked(static_cast<int>(row))) ticked.push_back(row);
    if (ticked.empty()) {
        m_ui.ShowMessage(tr("请先勾选要写入的参数"), UiServices::Icon::Information);
        return;
    }
    // With no gate set the write goes ahead. Asking comes after the empty test, so the user is not
    // asked when there is nothing to write.
    if (m_granted && !m_granted()) return;
    QStringList confirmed, unconfirmed;
    {
        // The inner scope ends the progress task before the table is refilled and the report
        // appears.
        std::unique_ptr<ProgressTask> progress =
            m_ui.BeginProgress(tr("写入选中的参数"), static_cast<int>(ticked.size()), true);
        int done = 0;
        for (size_t row : ticked) {
            // Cancel takes effect between two parameters; a write already begun is completed and
            // reported.
            if (progress->Cancelled()) break;
            CompareEntry& e = m_entries[row];
            // Relies on Differs() being true only where the other list has a value, since only
            // differing rows can be ticked.
            const uint16_t wanted = *e.other;
            const std::optional<uint16_t> readBack = m_write(e.number, wanted);
            // Stored even when it is not the wanted value, so that the table shows what the
            // controller reported. Without a read-back the entry keeps its old value, and since an
            // empty optional equals no number, the label goes to the unconfirmed ones.
            if (readBack) e.controller = *readBack;
            (readBack == wanted ? confirmed : unconfirmed) << e.label;
            progress->SetValue(++done);
        }
    }
    Fill();
    QString report;
    if (!confirmed.isEmpty()) report += tr("已写入并确认：%1").arg(confirmed.join(tr("、")));
    if (!unconfirmed.isEmpty()) {
        if (!report.isEmpty()) report += QLatin1Char('\n');
        report += tr("未能确认：%1").arg(unconfirmed.join(tr("、")));
    }
    // What is left was never tried: 5 ticked, 3 confirmed and 1 unconfirmed give 5 - 3 - 1 = 1
    // skipped. Without a cancel the result is 0.
    const int skipped = static_cast<int>(ticked.size()) - confirmed.size() - unconfirmed.size();
    if (skipped > 0) {
        if (!report.isEmpty()) report += QLatin1Char('\n');
        report += tr("已取消，%1 个参数未写入").arg(skipped);
    }
    m_ui.ShowMessage(
        report, unconfirmed.isEmpty() ? UiServices::Icon::Information : UiServices::Icon::Warning);
}

}  // namespace zevido
