/*
 * Lists the given snapshots as rows, in the order given, and ends with one of three outcomes: a
 * chosen id, the wish for a parameter file, or a reject. Each row carries its snapshot's id, which
 * is what selection and result go by, so the row's position has no meaning outside. The caller
 * reads Chosen() and FileWanted() after an accept.
 */
#include "dialogs/snapshot_chooser_dlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/look.h"

namespace zevido {

// The list is moved into the member, so the body must read m_snapshots and not the parameter,
// which no longer holds the rows.
CSnapshotChooserDlg::CSnapshotChooserDlg(std::vector<SnapshotSummary> snapshots, bool offerFile,
                                         QWidget* parent)
    : QDialog(parent), m_snapshots(std::move(snapshots)), m_list(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("CSnapshotChooserDlg"));
    setWindowTitle(tr("对比…"));
    setFont(DialogFont());
    m_list->setObjectName(QStringLiteral("snapshots"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({tr("电梯编号"), tr("读取时间"), tr("程序名称"), tr("参数"),
                             tr("工程师"), tr("电脑")});
    // A dash stands in for an empty text, so that a blank cell is not taken for a display error.
    const auto shown = [](const QString& text) {
        return text.isEmpty() ? QStringLiteral("—") : text;
    };
    for (const SnapshotSummary& s : m_snapshots) {
        auto* item = new QTreeWidgetItem(
            {shown(s.origin.elevatorId), s.takenAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
             s.origin.programName, QString::number(s.valueCount), shown(s.author.engineer),
             shown(s.author.laptop)});
        // The id sits in column 0 under the user role, where Select() and OnOk() look for it; a
        // change of role or column has to be made in all three places.
        item->setData(0, Qt::UserRole, s.id);
        // A colleague's read, from the shared history.
        if (s.received)
            for (int c = 0; c < item->columnCount(); ++c)
                item->setToolTip(c, tr("共享历史：%1 在 %2 上读取")
                                        .arg(shown(s.author.engineer), shown(s.author.laptop)));
        m_list->addTopLevelItem(item);
    }
    // The program name takes the room that is left.
    m_list->header()->setStretchLastSection(false);
    // Column 2 is the program name, counted from 0 in the header labels above; moving a column
    // means changing this number too.
    KeepColumnsWhole(m_list, m_list->header(), 2, DluX(60));
    m_list->setMinimumHeight(DluY(80));
    auto* ok = new QPushButton(tr("对比"), this);
    ok->setObjectName(QStringLiteral("ok"));
    // With no snapshots OK is disabled, but the file button, where offered, still works.
    ok->setEnabled(!m_snapshots.empty());
    auto* file = new QPushButton(tr("参数文件…"), this);
    file->setObjectName(QStringLiteral("file"));
    file->setVisible(offerFile);
    auto* cancel = new QPushButton(tr("取消"), this);
    cancel->setObjectName(QStringLiteral("cancel"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        m_snapshots.empty() ? tr("参数历史中没有记录") : tr("选择一次读取记录："), this));
    layout->addWidget(m_list, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(file);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    resize(DluX(380), DluY(200));
    // The first row starts as the current one, so OK has a choice to return without a click.
    if (m_list->topLevelItemCount() > 0) m_list->setCurrentItem(m_list->topLevelItem(0));

    connect(ok, &QPushButton::clicked, this, &CSnapshotChooserDlg::OnOk);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &CSnapshotChooserDlg::OnOk);
    // Leaves m_chosen unset on purpose: the caller tells this accept from the other by the flag.
    connect(file, &QPushButton::clicked, this, [this] {
        m_fileWanted = true;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// An id that is not in the list leaves the selection as it was.
void CSnapshotChooserDlg::Select(qint64 id) {
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_list->topLevelItem(i);
        if (item->data(0, Qt::UserRole).toLongLong() == id) m_list->setCurrentItem(item);
    }
}

// Serves both the OK button and a double click, whose item and column arguments Qt drops. Without
// a current row it does nothing and the dialog stays open.
void CSnapshotChooserDlg::OnOk() {
    const QTreeWidgetItem* item = m_list->currentItem();
    if (!item) return;
    m_chosen = item->data(0, Qt::UserRole).toLongLong();
    accept();
}

}  // namespace zevido
