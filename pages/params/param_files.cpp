#include "pages/params/param_files.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <memory>
#include <vector>

#include "link/exchange.h"
#include "core/wire/param_commands.h"
#include "core/params/param_file_codec.h"
#include "link/param_service.h"
#include "ui/load_notice.h"

namespace zevido {

namespace {

constexpr ReplyWait kImportWrite{50};  // one try each, no retry

struct FileTexts {
    const char* proposedName;
    const char* filter;
};
FileTexts TextsOf(WriteTarget page) {
    if (page == WriteTarget::DoorMachine) {
        return {QT_TRANSLATE_NOOP("zevido::ParamFiles", "门机参数"),
                QT_TRANSLATE_NOOP("zevido::ParamFiles", "门机参数(*.F)")};
    }
    return {QT_TRANSLATE_NOOP("zevido::ParamFiles", "电梯参数"),
            QT_TRANSLATE_NOOP("zevido::ParamFiles", "电梯参数(*.F)")};
}

QString Shown(const QString& path) {
    return QFileInfo(path).fileName();
}

// A file the user made read-only is not replaced behind its back: renaming
// the new file over it would succeed wherever the folder is writable.
bool ReadOnlyFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() || info.isDir()) return false;
    const QFileDevice::Permissions anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !info.isWritable() || (info.permissions() & anyWrite) == 0;
}

}  // namespace

void SaveParams(UiServices& ui, WriteTarget page, const CParamList& list, const LoadResult& read) {
    if (list.RowCount() == 0) return;
    if (!read.Complete()) {
        const QString question =
            LoadResultText(read, [&list](int item) { return ParamLabel(item); }) +
            QCoreApplication::translate("zevido::ParamFiles",
                                        "\n文件将只有已读出的 %1 个参数。仍要保存吗？")
                .arg(list.RowCount());
        if (!ui.Confirm(question)) return;
    }
    const FileTexts texts = TextsOf(page);
    const QString path = ui.GetSaveFileNameProposing(
        QCoreApplication::translate("zevido::ParamFiles", "保存"),
        QCoreApplication::translate("zevido::ParamFiles", texts.filter), QStringLiteral("F"),
        QCoreApplication::translate("zevido::ParamFiles", texts.proposedName));
    if (path.isEmpty()) return;

    std::vector<ParamRecord> records;
    records.reserve(static_cast<size_t>(list.RowCount()));
    for (int row = 0; row < list.RowCount(); ++row) {
        const std::optional<uint16_t> value = list.RawValue(row);
        if (!value) continue;  // a row the controller gave no value for
        records.push_back({static_cast<uint8_t>(list.RowKey(row) & 0xFF), *value});
    }
    const std::vector<uint8_t> bytes = EncodeParamFile(records);

    const QString keptNote = QCoreApplication::translate("zevido::ParamFiles", "原文件未改动。");
    if (ReadOnlyFile(path)) {
        ui.ShowMessage(
            QCoreApplication::translate("zevido::ParamFiles", "文件“%1”是只读的，参数未保存。")
                .arg(Shown(path)) +
            keptNote);
        return;
    }
    // The new file is written beside the old one and takes its place only
    // once every record is on disk. Unbuffered, so that each write reports
    // what the disk took: through its buffer, QSaveFile commits a file that
    // a full disk cut short as if it were whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        ui.ShowMessage(QCoreApplication::translate("zevido::ParamFiles", "无法保存文件“%1”：%2。")
                           .arg(Shown(path), file.errorString()) +
                       keptNote);
        return;
    }
    const char* data = reinterpret_cast<const char*>(bytes.data());
    const qint64 size = static_cast<qint64>(bytes.size());
    qint64 written = 0;
    while (written < size) {
        const qint64 n = file.write(data + written, size - written);
        if (n <= 0) break;
        written += n;
    }
    if (written != size || !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        ui.ShowMessage(QCoreApplication::translate("zevido::ParamFiles", "保存文件“%1”失败：%2。")
                           .arg(Shown(path), reason) +
                       keptNote);
    }
}

std::optional<ChosenParamFile> ChooseParamFile(UiServices& ui, WriteTarget page,
                                               const QString& caption, int maxRecords) {
    const QString path = ui.GetOpenFileName(
        caption, QCoreApplication::translate("zevido::ParamFiles", TextsOf(page).filter));
    if (path.isEmpty()) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ui.ShowMessage(QCoreApplication::translate("zevido::ParamFiles",
                                                   "无法打开文件“%1”：%2。没有发送任何参数。")
                           .arg(Shown(path), file.errorString()));
        return std::nullopt;
    }
    const QByteArray bytes = file.read(static_cast<qint64>(maxRecords) * kParamRecordSize);
    if (file.error() != QFileDevice::NoError) {
        ui.ShowMessage(QCoreApplication::translate("zevido::ParamFiles",
                                                   "无法读取文件“%1”：%2。没有发送任何参数。")
                           .arg(Shown(path), file.errorString()));
        return std::nullopt;
    }
    ChosenParamFile chosen{path,
                           DecodeParamFile(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                           static_cast<size_t>(bytes.size()))};
    if (chosen.decoded.records.empty()) {
        ui.ShowMessage(QCoreApplication::translate("zevido::ParamFiles",
                                                   "文件“%1”中没有参数。没有发送任何参数。")
                           .arg(Shown(path)));
        return std::nullopt;
    }
    return chosen;
}

void ImportParams(Link& link, UiServices& ui, WriteTarget page, const CParamList& list,
                  const std::function<void()>& reRead) {
    const int rows = list.RowCount();
    if (rows == 0) return;
    if (!WriteAccessGranted(link, page)) return;
    const std::optional<ChosenParamFile> chosen =
        ChooseParamFile(ui, page, QCoreApplication::translate("zevido::ParamFiles", "导入"), rows);
    if (!chosen) return;
    const QString& path = chosen->path;
    const DecodedParamFile& decoded = chosen->decoded;

    const int count = static_cast<int>(decoded.records.size());
    const WriteTarget target = page;
    int failedNumber = -1;
    int done = 0;
    bool cancelled = false;
    {
        WaitCursor wait(ui);
        BusyScope busy(link);
        std::unique_ptr<ProgressTask> progress = ui.BeginProgress(
            QCoreApplication::translate("zevido::ParamFiles", "正在导入参数…"), count, true);
        for (const ParamRecord& record : decoded.records) {
            progress->SetLabel(
                QCoreApplication::translate("zevido::ParamFiles", "导入参数：第%1条，共%2条")
                    .arg(done + 1)
                    .arg(count));
            if (progress->Cancelled()) {
                cancelled = true;
                break;
            }
            // The door machine's F0 is its version and function code
            // (9999 resets it, 199 saves): a file never writes it.
            if (!(target == WriteTarget::DoorMachine && record.number == 0)) {
                const Answer answer = ExchangeOnce(
                    link, ParameterWriteRequest(record.number, record.value), kImportWrite);
                if (!answer || !WriteAcknowledged(*answer, target)) {
                    failedNumber = record.number;
                    break;
                }
            }
            progress->SetValue(++done);
        }
    }
    if (failedNumber >= 0) {
        ui.ShowMessage(
            QCoreApplication::translate("zevido::ParamFiles", "写F%1参数失败").arg(failedNumber));
    } else if (cancelled) {
        ui.ShowMessage(QCoreApplication::translate("zevido::ParamFiles",
                                                   "导入已取消：文件的%1条记录中已处理%2条。")
                           .arg(count)
                           .arg(done));
    } else if (decoded.leftoverBytes > 0) {
        ui.ShowMessage(QCoreApplication::translate("zevido::ParamFiles",
                                                   "文件“%1”末尾不完整的记录（%2字节）未导入。")
                           .arg(Shown(path))
                           .arg(decoded.leftoverBytes));
    }
    reRead();
}

}  // namespace zevido
