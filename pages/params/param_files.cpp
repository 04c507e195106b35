/*
 * Turns a page's parameter list into a file of binary records and turns a chosen file back into
 * records that are fit to write. Saving goes from the questions to the user through the encoder to
 * a QSaveFile, so an old file stays in place until the commit. Choosing runs three checks in a
 * fixed order, by size, by record shape and against the page's list, each one working on the
 * result of the one before. The two directions share only the text helpers, and neither one
 * exchanges anything with the controller.
 */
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

// Untranslated source texts. QT_TRANSLATE_NOOP only marks them for the translation tools, so
// whoever uses a field must pass it through translate() with the context "zevido::ParamFiles".
struct FileTexts {
    const char* proposedName;
    const char* filter;
};
FileTexts TextsOf(WriteTarget page) {
    if (page == WriteTarget::DoorMachine) {
        return {QT_TRANSLATE_NOOP("zevido::ParamFiles", "门机参数"),
                QT_TRANSLATE_NOOP("zevido::ParamFiles", "门机参数(*.F)")};
    }
    // Any target other than the door machine gets the elevator texts.
    return {QT_TRANSLATE_NOOP("zevido::ParamFiles", "电梯参数"),
            QT_TRANSLATE_NOOP("zevido::ParamFiles", "电梯参数(*.F)")};
}

QString Shown(const QString& path) {
    return QFileInfo(path).fileName();
}

// "电梯参数（C 表）" or "门机参数": whose list a set is.
QString ListName(ParamSet set) {
    // The door set is named without a table letter; for the other sets SetName supplies the
    // letter, so set C reads "电梯参数（C 表）".
    if (set == ParamSet::Door) return QCoreApplication::translate("zevido::ParamFiles", "门机参数");
    return QCoreApplication::translate("zevido::ParamFiles", "电梯参数（%1 表）").arg(QString::fromLatin1(SetName(set)));
}

// Why a file is refused, or what it looks like when it is another list's.
QString FileCheckText(const ParamFileCheck& check, const QString& name, WriteTarget page) {
    // `index` counts from 0 and the user counts from 1: index 0 is shown as record 1.
    const QString record = QString::number(check.index + 1);
    switch (check.problem) {
        case ParamFileProblem::Empty:
            return QCoreApplication::translate("zevido::ParamFiles", "文件“%1”中没有参数。").arg(name);
        case ParamFileProblem::TooLarge:
            return QCoreApplication::translate("zevido::ParamFiles", "文件“%1”有 %2 字节，不是参数文件（一个参数文件约 1 KB）。")
                .arg(name)
                .arg(check.size);
        case ParamFileProblem::TextFile:
            return QCoreApplication::translate("zevido::ParamFiles", "文件“%1”是文本文件，不是参数文件。").arg(name);
        case ParamFileProblem::LeftoverBytes:
            return QCoreApplication::translate("zevido::ParamFiles", "文件“%1”的长度（%2 字节）不是整条记录，文件不完整或不是参数文件。")
                .arg(name)
                .arg(check.size);
        case ParamFileProblem::ReservedByte:
            return QCoreApplication::translate("zevido::ParamFiles", "文件“%1”第 %2 条记录的保留字节不是 0，不是参数文件。")
                .arg(name, record);
        case ParamFileProblem::Duplicate:
            return QCoreApplication::translate("zevido::ParamFiles", "文件“%1”第 %2 条记录再次给出 F%3，不是参数文件。")
                .arg(name, record)
                .arg(check.number);
        case ParamFileProblem::OutOfOrder:
            return QCoreApplication::translate("zevido::ParamFiles", "文件“%1”第 %2 条记录 F%3 排在 F%4 之后，不是参数文件。")
                .arg(name, record)
                .arg(check.number)
                .arg(check.earlier);
        case ParamFileProblem::NotInList:
            return QCoreApplication::translate("zevido::ParamFiles", "文件“%1”第 %2 条记录是 F%3，本列表没有这个参数。")
                .arg(name, record)
                .arg(check.number);
        // The file's shape is sound here, but its records do not make up this page's list. The
        // message therefore gives both counts, so that the user can judge whether to go on.
        case ParamFileProblem::OtherList: {
            // `looksLike` is empty when the records match no known list, and it must be tested
            // before it is dereferenced.
            const QString looks = check.looksLike
                                      ? QCoreApplication::translate("zevido::ParamFiles", "是%1的文件").arg(ListName(*check.looksLike))
                                      : QCoreApplication::translate("zevido::ParamFiles", "不是任何参数表的完整文件");
            const QString ours = page == WriteTarget::DoorMachine ? QCoreApplication::translate("zevido::ParamFiles", "这台门机")
                                                                  : QCoreApplication::translate("zevido::ParamFiles", "这台控制器");
            // Each arg() call fills the lowest marker still open, so the order of the chain
            // matters: name, record count, then `looks` and `ours` together as %3 and %4, and the
            // list's count last as %5.
            return QCoreApplication::translate("zevido::ParamFiles", "文件“%1”有 %2 个参数，%3；%4有 %5 个参数。")
                .arg(name)
                .arg(check.records.size())
                .arg(looks, ours)
                .arg(check.listCount);
        }
        // The CSV problems belong to another file format than the Records format ChooseParamFile
        // asks for, and None is no problem at all. All four fall through to the general text
        // below, so the function returns a sentence for whatever value it is given.
        case ParamFileProblem::CsvHeading:
        case ParamFileProblem::CsvLine:
        case ParamFileProblem::CsvValue:
        case ParamFileProblem::None:
            break;
    }
    return QCoreApplication::translate("zevido::ParamFiles", "文件“%1”不是参数文件。").arg(name);
}

// A file the user made read-only is not replaced behind its back: renaming
// the new file over it would succeed wherever the folder is writable.
bool ReadOnlyFile(const QString& path) {
    const QFileInfo info(path);
    // A path that does not exist yet is the normal case of a new file. A folder is passed on as
    // well, so that the open call reports it with its own reason.
    if (!info.exists() || info.isDir()) return false;
    const QFileDevice::Permissions anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    // Both tests are needed. isWritable() answers for the current user, and an administrator
    // account may be allowed to write a file whose write bits are all off; the permission test
    // still counts such a file as read-only.
    return !info.isWritable() || (info.permissions() & anyWrite) == 0;
}

}  // namespace

void SaveParams(UiServices& ui, WriteTarget page, const CParamList& list, const LoadResult& read) {
    if (list.RowCount() == 0) return;
    // An incomplete read needs the user's consent before the file dialog opens. The items of
    // `read` are taken directly as parameter numbers here, so item 12 is named F12.
    if (!read.Complete()) {
        const QString question =
            LoadResultText(read, [](int item) { return ParamLabel(item); }) +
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

    // The records are collected from the model's rows, so rows hidden by the search filter are
    // saved too.
    std::vector<ParamRecord> records;
    records.reserve(static_cast<size_t>(list.RowCount()));
    for (int row = 0; row < list.RowCount(); ++row) {
        const std::optional<uint16_t> value = list.RawValue(row);
        if (!value) continue;  // a row the controller gave no value for
        // The file stores the parameter number in one byte. The row key has to be that number and
        // lie within 0 to 255: a key of 256 would be masked to 0.
        records.push_back({static_cast<uint8_t>(list.RowKey(row) & 0xFF), *value});
    }
    const std::vector<uint8_t> bytes = EncodeParamFile(records);

    const QString keptNote = QCoreApplication::translate("zevido::ParamFiles", "原文件未改动。");
    // This has to be asked before the QSaveFile is opened, because its commit works by renaming
    // and would not be stopped by the old file's own write protection.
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
    // An unbuffered write may take fewer bytes than offered. With 1000 bytes to write and 600
    // taken, the next turn offers the remaining 400 from offset 600. A result of 0 or -1 ends the
    // loop, which would otherwise never finish.
    while (written < size) {
        const qint64 n = file.write(data + written, size - written);
        if (n <= 0) break;
        written += n;
    }
    // The order of the test matters: commit() is reached only when every byte was taken, so a
    // short file never replaces the old one.
    if (written != size || !file.commit()) {
        // The reason is copied before cancelWriting(), so that the message tells why the save
        // failed and not how the clean-up went.
        const QString reason = file.errorString();
        file.cancelWriting();
        ui.ShowMessage(QCoreApplication::translate("zevido::ParamFiles", "保存文件“%1”失败：%2。")
                           .arg(Shown(path), reason) +
                       keptNote);
    }
}

std::optional<ChosenParamFile> ChooseParamFile(UiServices& ui, WriteTarget page,
                                               const QString& caption,
                                               const ParamFileList& list) {
    const QString path = ui.GetOpenFileName(caption, QCoreApplication::translate("zevido::ParamFiles", TextsOf(page).filter));
    // An empty path means the dialog was cancelled, which needs no message.
    if (path.isEmpty()) return std::nullopt;
    const QString nothingSent = QCoreApplication::translate("zevido::ParamFiles", "没有发送任何参数。");
    const QFileInfo info(path);
    if (info.isDir()) {
        ui.ShowMessage(QCoreApplication::translate("zevido::ParamFiles", "“%1”是文件夹，不是参数文件。").arg(Shown(path)) + nothingSent);
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ui.ShowMessage(QCoreApplication::translate("zevido::ParamFiles", "无法打开文件“%1”：%2。").arg(Shown(path), file.errorString()) +
                       nothingSent);
        return std::nullopt;
    }
    const uint64_t size = static_cast<uint64_t>(file.size());
    // The size alone can already rule a file out, and that happens before a byte of it is read.
    // The later checks run only when this one passed.
    ParamFileCheck check = CheckParamFileSize(size, ParamFileFormat::Records);
    if (check.Passed()) {
        // Never more than a set could need: a huge file is told from its
        // first bytes.
        const QByteArray bytes = file.read(static_cast<qint64>(kMaxParamFileBytes));
        // A short or empty result of read() does not tell an error from the end of the file, so
        // the device is asked.
        if (file.error() != QFileDevice::NoError) {
            ui.ShowMessage(QCoreApplication::translate("zevido::ParamFiles", "无法读取文件“%1”：%2。").arg(Shown(path), file.errorString()) +
                           nothingSent);
            return std::nullopt;
        }
        // The shape check gets both the number of bytes read and the size of the whole file, since
        // the read stops at kMaxParamFileBytes and the two can differ. Its result goes straight
        // into the comparison with `list`.
        check = CheckFileForList(
            CheckParamFileShape(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                static_cast<size_t>(bytes.size()), size),
            list);
    }
    // There are three outcomes: a problem the user may override, a problem that ends the import,
    // and a pass. The first one is asked about before the plain refusal, because a file that may
    // go on has not necessarily passed.
    if (check.MayGoOn()) {
        if (!ui.Confirm(FileCheckText(check, Shown(path), page) + QLatin1Char('\n') +
                        QCoreApplication::translate("zevido::ParamFiles", "仍要继续吗？只用到本列表有的参数。")))
            return std::nullopt;
    } else if (!check.Passed()) {
        ui.ShowMessage(FileCheckText(check, Shown(path), page) + QLatin1Char('\n') + nothingSent);
        return std::nullopt;
    }
    // Only the records that fit `list` are taken over. After the user chose to go on with another
    // list's file nothing may be left, which is why an empty result is reported below and not
    // returned.
    ChosenParamFile chosen{path, RecordsToWrite(check, list)};
    if (chosen.records.empty()) {
        ui.ShowMessage(QCoreApplication::translate("zevido::ParamFiles", "文件“%1”中没有本列表的参数。").arg(Shown(path)) + nothingSent);
        return std::nullopt;
    }
    return chosen;
}

}  // namespace zevido
