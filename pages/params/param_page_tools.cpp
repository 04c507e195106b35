/*
 * Adds search, history, comparison, import and export to a parameter page, all working on that
 * page's list. After a full read the page calls OnAllRead, which stores a snapshot and keeps the
 * earlier one for Mark to colour the differences. Snapshots and files both end in CompareWith,
 * whose dialog writes single parameters through Write and reports confirmed ones to OnConfirmed.
 * The controller's identity is read when first needed and cached until Forget, so Forget has to be
 * called when another controller may be on the line.
 */
#include "pages/params/param_page_tools.h"

#include <QDateTime>
#include <QFileInfo>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <map>

#include "core/wire/param_commands.h"
#include "dialogs/export_dlg.h"
#include "dialogs/param_history_dlg.h"
#include "dialogs/snapshot_chooser_dlg.h"
#include "history/controller_history.h"
#include "link/param_service.h"
#include "pages/params/param_files.h"
#include "link/controller_identity.h"
#include "pages/params/param_workbench.h"
#include "pages/params/report_pdf.h"
#include "ui/load_notice.h"

namespace zevido {

namespace {
const QColor kWrittenColour(198, 239, 206);  // written in this run
const QColor kChangedColour(255, 235, 156);  // differs from the last read

// If a number occurs twice, the later entry wins.
std::map<int, uint16_t> ByNumber(const std::vector<ParamEntry>& values) {
    std::map<int, uint16_t> map;
    for (const ParamEntry& e : values) map[e.number] = e.value;
    return map;
}

std::string Std(const QString& text) {
    return text.toStdString();
}
}  // namespace

// The page owns this object and the widgets it creates, through Qt's parent relation. Link,
// services and list are held by reference and have to outlive it.
ParamPageTools::ParamPageTools(Link& link, UiServices& ui, CParamList& list, QWidget* page,
                               ParamPageHooks hooks)
    : QObject(page),
      m_link(link),
      m_ui(ui),
      m_list(list),
      m_page(page),
      m_hooks(std::move(hooks)),
      m_search(new QLineEdit(page)),
      m_history(new QPushButton(tr("历史…"), page)),
      m_compare(new QPushButton(tr("对比…"), page)),
      m_export(new QPushButton(tr("导出…"), page)) {
    m_search->setObjectName(QStringLiteral("search"));
    m_search->setPlaceholderText(tr("搜索参数"));
    m_search->setClearButtonEnabled(true);
    m_history->setObjectName(QStringLiteral("history"));
    m_compare->setObjectName(QStringLiteral("compare"));
    m_export->setObjectName(QStringLiteral("export"));
    // Inside a dialog a push button is auto-default, and Enter in the search field would press one
    // of these.
    for (QPushButton* button : {m_history, m_compare, m_export}) button->setAutoDefault(false);
    // The history is listed by the controller's identity, which only a line
    // that asks it can give.
    m_history->setVisible(m_hooks.readsIdentity);
    // The comparison needs something to compare with, either stored snapshots or files.
    m_compare->setVisible(m_hooks.keepsHistory || m_hooks.hasFiles);
    auto* find = new QShortcut(QKeySequence::Find, page);
    // The shortcut works only while the focus is on the page or in one of its children, so several
    // pages can each have their own.
    find->setContext(Qt::WidgetWithChildrenShortcut);
    connect(find, &QShortcut::activated, m_search, [this] {
        m_search->setFocus(Qt::ShortcutFocusReason);
        m_search->selectAll();
    });
    connect(m_search, &QLineEdit::textChanged, this, &ParamPageTools::Refilter);
    connect(m_history, &QPushButton::clicked, this, &ParamPageTools::ShowHistory);
    connect(m_compare, &QPushButton::clicked, this, &ParamPageTools::Compare);
    connect(m_export, &QPushButton::clicked, this, &ParamPageTools::Export);
}

void ParamPageTools::Refilter() {
    m_list.ApplyFilter(m_search->text());
    Mark();
}

std::vector<ParamEntry> ParamPageTools::ListValues() const {
    std::vector<ParamEntry> values;
    // The rows are the model's, so the values include parameters the search is hiding. Rows
    // without a reported value are left out, not stored as 0.
    for (int row = 0; row < m_list.RowCount(); ++row) {
        const std::optional<uint16_t> raw = m_list.RawValue(row);
        const int number = m_list.LabelNumber(row);
        if (raw && number >= 0) values.push_back({number, *raw});
    }
    return values;
}

// The programme name and the elevator ID come from the cache and are empty until ReadIdentity has
// run. Callers that need them must read them first.
SnapshotOrigin ParamPageTools::Origin() const {
    SnapshotOrigin origin;
    origin.page = m_hooks.page;
    origin.boardType = m_link.BoardType;
    origin.paramSet = QString::fromLatin1(SetName(m_hooks.set()));
    origin.programName = m_programName;
    origin.elevatorId = m_elevatorId;
    return origin;
}

void ParamPageTools::ReadIdentity() {
    // On a page that cannot ask for the identity both names keep their present value, so later
    // tests for empty names still hold.
    if (!m_hooks.readsIdentity) return;
    const ControllerIdentity identity = ReadControllerIdentity(m_link);
    m_programName = identity.programName;
    m_elevatorId = identity.elevatorId;
}

void ParamPageTools::OnAllRead() {
    // The old comparison is dropped first. Without a new snapshot the list is then shown without
    // "changed" marks rather than against an outdated read.
    m_previous.reset();
    // Without history there is nothing to label, and the read ends sooner.
    if (m_workbench && m_workbench->History() && m_hooks.keepsHistory) {
        // The identity has to be known before Origin() is taken, as it becomes part of the stored
        // snapshot.
        ReadIdentity();
        m_previous = m_workbench->StoreSnapshot(Origin(), ListValues());
    }
    // The rows may be new, so the typed search is applied to them again; Refilter also sets the
    // marks.
    Refilter();
}

void ParamPageTools::Forget() {
    m_programName.clear();
    m_elevatorId.clear();
    m_previous.reset();
}

// Has to be called only for a write whose read-back was right, because the history records it as
// done.
void ParamPageTools::OnConfirmed(int number, uint16_t before, uint16_t after,
                                 WriteSource source) {
    if (m_workbench) {
        // A write is stored with the controller it went to.
        if (m_workbench->History() && m_programName.isEmpty() && m_elevatorId.isEmpty())
            ReadIdentity();
        // The write is noted before Mark runs, since Mark asks the workbench which parameters were
        // written.
        m_workbench->NoteConfirmedWrite(Origin(), number, before, after, source);
    }
    Mark();
}

// Gives each row one of three states, and a write of this run takes precedence over a difference
// from the last read. If the last read gave 10, the list now holds 12 and nothing was written, the
// row is marked as changed with 10 in its tooltip; once it is written, the written mark replaces
// that.
void ParamPageTools::Mark() {
    const std::map<int, uint16_t> earlier =
        m_previous ? ByNumber(m_previous->values) : std::map<int, uint16_t>();
    for (int row = 0; row < m_list.RowCount(); ++row) {
        const int number = m_list.LabelNumber(row);
        const std::optional<uint16_t> now = m_list.RawValue(row);
        const std::optional<uint16_t> before =
            m_workbench ? m_workbench->WrittenSinceStart(QString::fromLatin1(SetName(m_hooks.set())),
                                                         number)
                        : std::nullopt;
        const auto last = earlier.find(number);
        if (before) {
            // The tooltip shows the value from before the write, formatted the way the page
            // formats that parameter.
            m_list.SetMark(row, kWrittenColour,
                           tr("本次已写入，原值 %1").arg(m_hooks.format(number, *before)));
        } else if (now && last != earlier.end() && last->second != *now) {
            // m_previous can be dereferenced here: `earlier` has entries only when it is set.
            m_list.SetMark(
                row, kChangedColour,
                tr("与上次读取不同（%1），上次为 %2")
                    .arg(m_previous->summary.takenAt.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                         m_hooks.format(number, last->second)));
        } else {
            // Rows that no longer qualify are cleared explicitly, as marks stay in the model until
            // they are overwritten.
            m_list.SetMark(row, QColor(), QString());
        }
    }
}

// Has two results. A snapshot is returned when one was picked, while `fileWanted` tells the caller
// that the user asked for a file instead; both stay unset when the dialog is cancelled.
std::optional<Snapshot> ParamPageTools::ChooseSnapshot(bool* fileWanted) {
    *fileWanted = false;
    ParamHistory* history = m_workbench ? m_workbench->History() : nullptr;
    std::vector<SnapshotSummary> list;
    // Without history the list stays empty and the dialog can still offer a file.
    if (history && m_hooks.keepsHistory) list = history->ListSnapshots(m_hooks.page);
    CSnapshotChooserDlg chooser(list, m_hooks.hasFiles, m_page);
    if (m_ui.RunDialog(chooser) != QDialog::Accepted) return std::nullopt;
    *fileWanted = chooser.FileWanted();
    if (!chooser.Chosen() || !history) return std::nullopt;
    return history->LoadSnapshot(*chooser.Chosen());
}

// The common guard of Compare, Import and Export: true when the last read was complete, when the
// page does not report one, or when the user agrees to work with a part. `what` names the action
// in the question.
bool ParamPageTools::WholeOrAgreed(const QString& what) {
    if (!m_hooks.lastRead) return true;
    const LoadResult read = m_hooks.lastRead();
    if (read.Complete()) return true;
    const auto name = [this](int item) {
        // An item of the read is not a parameter number on every page; the hook translates it
        // where the two differ.
        return ParamLabel(m_hooks.numberOfItem ? m_hooks.numberOfItem(item) : item);
    };
    return m_ui.Confirm(LoadResultText(read, name) + QLatin1Char('\n') +
                        tr("%1的只是已读出的参数。仍要继续吗？").arg(what));
}

void ParamPageTools::ShowHistory() {
    // `idle` keeps a second job off the line while the page is still exchanging data.
    if (!m_hooks.idle() || !m_hooks.readsIdentity) return;
    ParamHistory* history = m_workbench ? m_workbench->History() : nullptr;
    if (!history) {
        m_ui.ShowMessage(tr("参数历史已关闭：没有可列出的记录"), UiServices::Icon::Information);
        return;
    }
    // One of the two names is enough to go on. Only when both are still empty after asking is
    // there nothing to look the history up by.
    if (m_programName.isEmpty() && m_elevatorId.isEmpty()) ReadIdentity();
    if (m_programName.isEmpty() && m_elevatorId.isEmpty()) {
        m_ui.ShowMessage(tr("控制器没有回答程序名称和电梯编号：不知道要列出哪台控制器的历史"),
                         UiServices::Icon::Information);
        return;
    }
    const ControllerKey controller{m_programName, m_elevatorId};
    // m_workbench is set here, because `history` above came from it. From here on a null `sync`
    // means that only local records are shown.
    SharedHistorySync* sync = &m_workbench->Sync();
    QString withoutServer;
    if (controller.elevatorId.isEmpty()) {
        // The server tells elevators apart by their ID, as the receiving does.
        sync = nullptr;
        withoutServer = tr("控制器没有电梯编号，共享历史无法区分这台电梯：只列出本机的记录。");
    } else if (!sync->IsRunning()) {
        withoutServer = m_workbench->SharedHistoryConfigured()
                            ? tr("共享历史地址无效：只列出本机的记录。")
                            : tr("未设置共享历史服务器（“串口及专用码设置”中的“共享历史…”）："
                                 "只列出本机的记录。");
    }
    // A record may come from another set than the one the page shows now, so its value is
    // formatted by the set stored with it. A record of a set outside A to D falls back to the
    // plain decimal number.
    const auto format = [](const HistoryRecord& record, uint16_t value) {
        for (ParamSet set : {ParamSet::A, ParamSet::B, ParamSet::C, ParamSet::D})
            if (record.origin.paramSet == QLatin1String(SetName(set)))
                return QString::fromStdString(
                    FormatValue(set, record.number, ValueText(value).c_str()));
        return QString::number(value);
    };
    CParamHistoryDlg dialog(controller, LocalRecordsOf(*history, controller), format, sync,
                            withoutServer, m_page);
    m_ui.RunDialog(dialog);
}

void ParamPageTools::Compare() {
    if (!m_hooks.idle()) return;
    if (m_list.RowCount() == 0) {
        m_ui.ShowMessage(tr("请先读取参数"), UiServices::Icon::Information);
        return;
    }
    // Asked before the chooser opens, so that a refusal costs the user no further dialog.
    if (!WholeOrAgreed(tr("对比"))) return;
    bool fileWanted = false;
    const std::optional<Snapshot> snapshot = ChooseSnapshot(&fileWanted);
    // A snapshot wins; the file is read only when none was chosen.
    if (snapshot) {
        CompareWith(snapshot->summary.takenAt.toString(QStringLiteral("MM-dd HH:mm")),
                    snapshot->values, WriteSource::Compare);
    } else if (fileWanted && m_hooks.hasFiles) {
        if (std::optional<std::vector<ParamEntry>> file = ReadFile(tr("对比…")))
            CompareWith(tr("文件"), *file, WriteSource::Compare);
    }
}

void ParamPageTools::Import() {
    if (!m_hooks.idle() || !m_hooks.hasFiles) return;
    if (m_list.RowCount() == 0) {
        m_ui.ShowMessage(tr("请先读取参数"), UiServices::Icon::Information);
        return;
    }
    if (!WholeOrAgreed(tr("导入"))) return;
    // Importing writes nothing by itself. It opens the same comparison as Compare, but with the
    // source Import, which ticks all differences beforehand.
    if (std::optional<std::vector<ParamEntry>> file = ReadFile(tr("导入")))
        CompareWith(tr("文件"), *file, WriteSource::Import);
}

std::optional<std::vector<ParamEntry>> ParamPageTools::ReadFile(const QString& caption) {
    const ParamSet set = m_hooks.set();
    // The file is checked against the complete list of the current set, not against the rows that
    // happen to be shown.
    const std::optional<ChosenParamFile> file =
        ChooseParamFile(m_ui, TargetOf(set), caption, WholeList(set));
    if (!file) return std::nullopt;
    std::vector<ParamEntry> entries;
    for (const ParamRecord& r : file->records) entries.push_back({r.number, r.value});
    return entries;
}

// Returns the value read back, or none when the number is out of range or no read-back came. The
// result may differ from `value`, so the caller has to compare before it treats the write as
// confirmed.
std::optional<uint16_t> ParamPageTools::Write(int number, uint16_t value) {
    const ParamSet set = m_hooks.set();
    // The door machine's F0 is its version and function code (9999 resets
    // it): nothing but its own page's edit ever writes it.
    const int first = set == ParamSet::Door ? 1 : 0;
    // The valid numbers run up to ParamCount - 1. For a set of 100 parameters F99 is accepted and
    // F100 refused, and for the door machine F0 is refused as well. The test also makes sure that
    // the number is not negative before it is narrowed to a byte.
    if (number < first || number >= ParamCount(set)) return std::nullopt;
    const WriteOutcome outcome =
        WriteConfirmed(m_link, set, static_cast<uint8_t>(number), ParamWrite{value, {}});
    if (!outcome.readBack) return std::nullopt;
    return outcome.readBack->value;
}

// Lines up the list's values with `other`, lets the user write chosen differences and then
// refreshes the marks. RunDialog has to return before the function does, since the dialog and the
// callbacks it holds are local.
void ParamPageTools::CompareWith(const QString& otherName, const std::vector<ParamEntry>& other,
                                 WriteSource source) {
    // Only rows with a reported value enter `ours`, while `rowOfNumber` has all rows, so that a
    // parameter without a value still gets its label and text.
    std::map<int, uint16_t> ours;
    std::map<int, int> rowOfNumber;
    for (int row = 0; row < m_list.RowCount(); ++row) {
        const int number = m_list.LabelNumber(row);
        rowOfNumber[number] = row;
        const std::optional<uint16_t> value = m_list.RawValue(row);
        if (value) ours[number] = *value;
    }
    std::vector<CompareEntry> entries;
    std::map<int, uint16_t> theirs = ByNumber(other);
    if (m_hooks.set() == ParamSet::Door) theirs.erase(0);  // see Write
    for (const CompareRow& compared : CompareParams(ours, theirs)) {
        CompareEntry e;
        // Copies the compared numbers into the base part of the entry; label and text belong to
        // the entry alone and are filled in below.
        static_cast<CompareRow&>(e) = compared;
        const auto row = rowOfNumber.find(compared.number);
        // The other side can name a parameter the list does not show. It then gets a plain label
        // and no description.
        e.label = row != rowOfNumber.end() ? m_list.Label(row->second)
                                           : QStringLiteral("F%1").arg(compared.number);
        if (row != rowOfNumber.end()) e.text = m_list.Description(row->second);
        entries.push_back(e);
    }
    // The row is searched for at the time of the write, in the list as it then is, and -1 stands
    // for no such row.
    const auto rowOf = [this](int number) {
        for (int r = 0; r < m_list.RowCount(); ++r)
            if (m_list.LabelNumber(r) == number) return r;
        return -1;
    };
    CCompareDlg dialog(
        m_ui, otherName, std::move(entries), m_hooks.format,
        [this, rowOf, source](int number, uint16_t value) -> std::optional<uint16_t> {
            const int row = rowOf(number);
            // The old value has to be taken before Write, because the read-back replaces it in the
            // table behind the list.
            const std::optional<uint16_t> before = row >= 0 ? m_list.RawValue(row) : std::nullopt;
            const std::optional<uint16_t> after = Write(number, value);
            if (!after) return std::nullopt;
            // Only a read-back equal to the wanted value counts as confirmed. If 5 was sent and 4
            // came back, the dialog is told 4 and nothing goes into the history. Without a known
            // old value there is no change to record either.
            if (after == value && before) OnConfirmed(number, *before, *after, source);
            return after;
        },
        m_page);
    // The access check is passed as a callback, so it uses the set that is current when the dialog
    // calls it.
    dialog.SetWriteGate([this] { return WriteAccessGranted(m_link, TargetOf(m_hooks.set())); });
    if (source == WriteSource::Import) dialog.TickEveryDifference();
    m_ui.RunDialog(dialog);
    Mark();
}

// Collects the writes recorded for one elevator as finished texts for the report. An empty result
// is normal when there is no history.
std::vector<ReportWrite> ParamPageTools::MaintenanceRecord(const SnapshotOrigin& origin) const {
    std::vector<ReportWrite> record;
    ParamHistory* history = m_workbench ? m_workbench->History() : nullptr;
    // Without an elevator ID the writes cannot be told apart by elevator.
    if (!history || origin.elevatorId.isEmpty()) return record;
    // An empty engineer or laptop name is shown as a dash, so the report has no blank cell there.
    const auto shown = [](const QString& text) {
        return Std(text.isEmpty() ? QStringLiteral("—") : text);
    };
    for (const ConfirmedWrite& w : history->WritesTo({origin.programName, origin.elevatorId}))
        record.push_back({Std(w.writtenAt.toString(QStringLiteral("yyyy-MM-dd HH:mm"))),
                          shown(w.author.engineer), shown(w.author.laptop),
                          Std(ParamLabel(w.number)), Std(m_hooks.format(w.number, w.oldValue)),
                          Std(m_hooks.format(w.number, w.newValue)), Std(ShownSource(w.source))});
    return record;
}

void ParamPageTools::Export() {
    if (!m_hooks.idle()) return;
    if (m_list.RowCount() == 0) {
        m_ui.ShowMessage(tr("请先读取参数"), UiServices::Icon::Information);
        return;
    }
    if (!WholeOrAgreed(tr("导出"))) return;
    // The file name and the record name the controller: who it is, first.
    if (m_programName.isEmpty() && m_elevatorId.isEmpty()) ReadIdentity();
    // Taken once after the identity was read, so that the dialog, the report header and the
    // maintenance record all speak of the same controller.
    const SnapshotOrigin origin = Origin();
    // One point in time serves both the file name and the date in the report.
    const QDateTime now = QDateTime::currentDateTime();
    CExportDlg::Known known{origin.elevatorId, origin.programName, origin.boardType,
                            origin.paramSet, now.toString(QStringLiteral("yyyy-MM-dd HH:mm"))};
    CExportDlg choice(known, m_page);
    if (m_ui.RunDialog(choice) != QDialog::Accepted) return;
    const bool pdf = choice.Chosen() == CExportDlg::Format::Pdf;
    const QString suffix = pdf ? QStringLiteral("pdf") : QStringLiteral("csv");
    // The elevator ID comes from the dialog, not from `origin`, because that is what the user
    // accepted. If it is empty, a general word starts the file name.
    const QString base = choice.ElevatorId().isEmpty() ? tr("参数") : choice.ElevatorId();
    QString path = m_ui.GetSaveFileNameProposing(
        tr("导出参数"), pdf ? tr("PDF 文件 (*.pdf)") : tr("CSV 文件 (*.csv)"), suffix,
        QString::fromStdString(
            ReportFileName(Std(base), Std(now.toString(QStringLiteral("yyyy-MM-dd"))))) +
            QLatin1Char('.') + suffix);
    if (path.isEmpty()) return;
    // The format chosen decides what is written; a name typed without an
    // extension gets the format's (a file dialog that adds none included).
    if (QFileInfo(path).suffix().isEmpty()) path += QLatin1Char('.') + suffix;

    // The list's columns, with its headings.
    const QAbstractItemModel* model = m_list.model();
    const auto heading = [model](int column) {
        return Std(model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    };
    // The report puts the description before the value, so the model's columns are taken as 0, 2,
    // 1. The cells of each row below have to follow the same order.
    const ReportRow headings{heading(0), heading(2), heading(1)};
    std::vector<ReportRow> rows;
    // All rows of the model are exported, including those the search hides: with 100 rows and 3 of
    // them matching, the report still has 100.
    for (int row = 0; row < m_list.RowCount(); ++row)
        rows.push_back(
            {Std(m_list.Label(row)), Std(m_list.Description(row)), Std(m_list.ValueText(row))});
    QString error;
    bool written = false;
    if (pdf) {
        const ReportHeader header{Std(choice.ElevatorId()), Std(origin.programName),
                                  origin.boardType,         Std(origin.paramSet),
                                  Std(known.date),          Std(choice.Site()),
                                  Std(choice.Engineer())};
        // Fault records, maintenance record and traces go into the PDF alone. Without a workbench
        // the report is still written, only with those parts empty.
        written = WritePdfReport(path, header, headings, rows,
                                 m_workbench ? m_workbench->FaultRecords() : std::nullopt, &error,
                                 MaintenanceRecord(origin),
                                 m_workbench ? m_workbench->FaultTraces(origin.programName,
                                                                        origin.elevatorId)
                                             : std::vector<ReportTrace>{});
    } else {
        const std::string csv = CsvReport(rows, headings);
        QSaveFile file(path);
        written = file.open(QIODevice::WriteOnly) &&
                  file.write(csv.data(), static_cast<qint64>(csv.size())) ==
                      static_cast<qint64>(csv.size()) &&
                  file.commit();
        if (!written) error = tr("无法写入 %1：%2").arg(path, file.errorString());
    }
    // Both formats meet here with `error` as the text to show; success stays silent.
    if (!written) m_ui.ShowMessage(error, UiServices::Icon::Error);
}

}  // namespace zevido
