/*
 * Checks, reads and saves the parameter files and puts each refusal into words. LoadParamFile
 * looks at the file, reads a bounded part of it, picks the format and leaves the verdict in
 * input->shape; CheckText turns a failed verdict into one sentence. CheckOutputFile tests a path
 * without creating anything, and SaveWhole later does the writing, which can still fail by itself.
 * Refusals here go through Refuse, while SaveWhole hands its reason back to the caller.
 */
#include "cli/cli_files.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

#include "cli/cli_session.h"
#include "cli/exit_codes.h"
#include "core/params/param_csv.h"

namespace zevido::cli {

namespace {

// A translation context of its own, apart from that of the commands; the texts below are looked up
// under this name.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(zevido::cli::Files)
};

QString Native(const std::string& path) {
    return QString::fromStdString(path);
}

// Says the reason and gives the exit code in one step, so that a check can end with "return
// Refuse(...)".
int Refuse(const QString& text) {
    CliSession::Error(text);
    return kExitBadFile;
}

// A file the user made read-only is not replaced behind its back, as the
// window's 保存 refuses it: renaming the new file over it would succeed
// wherever the folder may be written.
bool ReadOnlyFile(const QFileInfo& info) {
    // Two tests, because isWritable asks whether this process may write, and for root on Unix that
    // is yes even when no write bit is set. The bits show that the file was marked read-only.
    const QFileDevice::Permissions anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !info.isWritable() || (info.permissions() & anyWrite) == 0;
}

QString SetLetter(ParamSet set) {
    return QString::fromLatin1(SetName(set));
}

// "an elevator file of set C (board type 1)", "a door machine file".
QString FileOf(ParamSet set) {
    // Sets A and B share board type 0, so their text carries the letter. There is no default,
    // which lets the compiler warn about a set that is not handled.
    switch (set) {
        case ParamSet::A:
        case ParamSet::B:
            return Texts::tr("电梯参数表 %1 的文件（主板类型 0）").arg(SetLetter(set));
        case ParamSet::C:
            return Texts::tr("电梯参数表 C 的文件（主板类型 1）");
        case ParamSet::D:
            return Texts::tr("电梯参数表 D 的文件（主板类型 2 和 3）");
        case ParamSet::Door:
            return Texts::tr("门机参数文件");
    }
    return {};
}

// "this door machine", "this controller (set C)".
QString ListName(const ParamFileCheck& check) {
    // listSet may be empty: the comparison is then false and the letter becomes "?".
    if (check.listSet == ParamSet::Door) return Texts::tr("这台门机");
    return Texts::tr("这台控制器（参数表 %1）")
        .arg(check.listSet ? SetLetter(*check.listSet) : QStringLiteral("?"));
}

// Where a record is: "line 12" of a CSV, "record 12" of a *.F (from 1).
QString Place(const ParamFileCheck& check, size_t index) {
    // check.lines maps records to CSV lines; without an entry the record is counted from 1, so
    // index 11 is record 12. An index past the end of lines is harmless for the same reason.
    if (index < check.lines.size()) return Texts::tr("第 %1 行").arg(check.lines[index]);
    return Texts::tr("第 %1 条记录").arg(index + 1);
}

QString OtherListText(const ParamFileCheck& check) {
    // A CSV names its origin in its heading, so that is quoted. Without one only the number of
    // parameters can hint at the list, and looksLike may be empty when no list has that many.
    if (check.csvSet) {
        const QString origin = *check.csvSet == ParamSet::Door ? Texts::tr("门机")
                                                               : Texts::tr("主板类型 %1、参数表 %2")
                                                                     .arg(check.csvBoardType)
                                                                     .arg(SetLetter(*check.csvSet));
        return Texts::tr("%1 的 CSV；%2有 %3 个参数")
            .arg(origin, ListName(check))
            .arg(check.listCount);
    }
    const QString what =
        check.looksLike ? FileOf(*check.looksLike) : Texts::tr("没有哪个参数表有这么多参数");
    // %n takes the count passed as the last argument of tr(), which also selects the plural form;
    // the numbered places are filled by arg().
    return Texts::tr("%n 个参数：%1；%2有 %3 个", nullptr, static_cast<int>(check.records.size()))
        .arg(what, ListName(check))
        .arg(check.listCount);
}

}  // namespace

QString CheckText(const std::string& path, const ParamFileCheck& check) {
    const QString file = Native(path);
    // Worked out before the switch though only some cases use it; Place copes with any index, so
    // this is harmless for the others.
    const QString at = Place(check, check.index);
    const QString name = QStringLiteral("F%1").arg(check.number);
    switch (check.problem) {
        case ParamFileProblem::None:
            return file;
        case ParamFileProblem::Empty:
            return Texts::tr("%1：没有参数").arg(file);
        case ParamFileProblem::TooLarge:
            return Texts::tr("%1：%2 字节，作为参数文件太大（一整套参数约 1 KB）")
                .arg(file)
                .arg(check.size);
        case ParamFileProblem::TextFile:
            return Texts::tr(
                       "%1：是文本文件，不是参数文件（params read --csv 的 CSV 从名为 "
                       ".csv 的文件读取）")
                .arg(file);
        case ParamFileProblem::LeftoverBytes:
            return Texts::tr("%1：不是参数文件：%2 字节不是整数条 4 字节的记录（多出 %3 字节）")
                .arg(file)
                .arg(check.size)
                .arg(check.leftover);
        case ParamFileProblem::ReservedByte:
            return Texts::tr("%1：不是参数文件：%2（%3）的保留字节是 %4，不是 0")
                .arg(file, at, name)
                .arg(check.value);
        // Here check.earlier is the index of the first record with this number, hence Place. In
        // the out-of-order case below the same field holds an F number.
        case ParamFileProblem::Duplicate:
            return Texts::tr("%1：%2 出现两次（%3 和 %4）")
                .arg(file, name, Place(check, static_cast<size_t>(check.earlier)), at);
        case ParamFileProblem::OutOfOrder:
            return Texts::tr("%1：%2 的 %3 排在 F%4 之后：参数文件从 F0 起向上排列")
                .arg(file, at, name)
                .arg(check.earlier);
        case ParamFileProblem::CsvHeading:
            return Texts::tr(
                       "%1：第 1 行不是 params read --csv 的标题 \"# zevido parameters: "
                       "board type N, set X\" 或 \"# zevido parameters: door machine\"")
                .arg(file);
        case ParamFileProblem::CsvLine:
            return Texts::tr("%1：第 %2 行不是 F<编号>,<值>[,<说明>]").arg(file).arg(check.line);
        case ParamFileProblem::CsvValue:
            return Texts::tr("%1：第 %2 行：%3 的值超出范围（0-65535，楼层显示码 0-255）")
                .arg(file)
                .arg(check.line)
                .arg(name);
        case ParamFileProblem::NotInList:
            return Texts::tr("%1：%2 是 %3，不在%4的 %5 个参数之中")
                .arg(file, at, name, ListName(check))
                .arg(check.listCount);
        case ParamFileProblem::OtherList:
            return Texts::tr("%1：%2").arg(file, OtherListText(check));
    }
    // Reached only by a value outside the cases above.
    return Texts::tr("%1：不是参数文件").arg(file);
}

// An empty string means the file may be read. Existence is tested first, because a missing file is
// not readable either and would get the wrong reason.
QString ReadRefusal(const QFileInfo& info) {
    if (!info.exists()) return Texts::tr("没有这个文件");
    if (info.isDir()) return Texts::tr("这是一个目录");
    if (!info.isReadable()) return Texts::tr("没有读取的权限");
    return {};
}

int LoadParamFile(const std::string& path, ParamFileInput* input) {
    const QFileInfo info(Native(path));
    const auto cannot = [&path](const QString& why) {
        return Refuse(Texts::tr("无法读取 %1：%2").arg(Native(path), why));
    };
    if (const QString why = ReadRefusal(info); !why.isEmpty()) return cannot(why);
    // Turns away pipes and devices, whose size says nothing about what a read would bring.
    if (!info.isFile()) return cannot(Texts::tr("不是普通文件"));
    input->path = path;
    const std::optional<ParamFileFormat> byName = FormatByName(path);
    const uint64_t size = static_cast<uint64_t>(info.size());
    // Told the size first, so that a large file is never read whole: a
    // records file past its limit is read no further than its head, which
    // says whether it is text.
    const uint64_t limit = MaxFileBytes(byName.value_or(ParamFileFormat::Csv));
    QFile file(Native(path));
    if (!file.open(QIODevice::ReadOnly)) return cannot(file.errorString());
    // One byte more than expected is asked for, to notice growth: a file measured at 400 bytes
    // that returns 401 is then counted as 401.
    const QByteArray bytes = file.read(static_cast<qint64>(std::min(size, limit) + 1));
    if (file.error() != QFileDevice::NoError) return cannot(file.errorString());
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    const auto read = static_cast<size_t>(bytes.size());
    // A file that grew since it was measured counts as large as it now is.
    const uint64_t fileSize = std::max<uint64_t>(size, read);
    // The name goes before the content; the bytes are consulted only when the name gives no
    // format.
    input->format = byName ? *byName : FormatByContent(data, read);
    if (input->format == ParamFileFormat::Csv) {
        // A CSV past the limit was read only in part, so it is judged by its size and not parsed.
        input->shape = fileSize > kMaxParamCsvBytes
                           ? CheckParamFileSize(fileSize, ParamFileFormat::Csv)
                           : ReadParamCsv(bytes.constData(), read);
    } else {
        // A file without a telling name may have been read up to the CSV limit, so the part
        // examined is capped again. fileSize carries the full size for the verdict.
        const size_t head = std::min<size_t>(read, kMaxParamFileBytes);
        input->shape = CheckParamFileShape(data, head, fileSize);
    }
    if (!input->shape.Passed()) return Refuse(CheckText(path, input->shape));
    return kExitOk;
}

int CheckOutputFile(const std::string& path) {
    const QFileInfo info(Native(path));
    const auto cannot = [&path](const QString& why) {
        return Refuse(Texts::tr("无法写入 %1：%2").arg(Native(path), why));
    };
    if (info.isDir()) return cannot(Texts::tr("这是一个目录"));
    // A file that does not exist yet is fine; only its folder matters then.
    if (info.exists() && ReadOnlyFile(info)) return cannot(Texts::tr("文件是只读的"));
    // absolutePath gives the folder part, so a bare file name is checked against the current
    // directory.
    const QFileInfo folder(info.absolutePath());
    const QString folderName = QDir::toNativeSeparators(folder.filePath());
    if (!folder.exists()) return cannot(Texts::tr("没有文件夹 %1").arg(folderName));
    if (!folder.isDir()) return cannot(Texts::tr("%1 不是文件夹").arg(folderName));
    if (!folder.isWritable()) return cannot(Texts::tr("文件夹 %1 不允许写入").arg(folderName));
    return kExitOk;
}

bool SaveWhole(const std::string& path, const std::string& bytes, std::string* why) {
    // Unbuffered, so that each write reports what the disk took: through its
    // buffer, QSaveFile commits a file that a full disk cut short as if it
    // were whole.
    QSaveFile file(Native(path));
    // QSaveFile writes to a temporary file; the file at path is replaced only by commit.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *why = file.errorString().toStdString();
        return false;
    }
    const auto size = static_cast<qint64>(bytes.size());
    qint64 written = 0;
    // A write may take less than offered: if 600 of 1000 bytes go, the next round starts at 600
    // with 400 left. Zero or an error ends the loop with written short of size.
    while (written < size) {
        const qint64 n = file.write(bytes.data() + written, size - written);
        if (n <= 0) break;
        written += n;
    }
    // commit is tried only when every byte was taken. Empty content skips the loop and is
    // committed as an empty file.
    if (written == size && file.commit()) return true;
    *why = file.errorString().toStdString();
    // Drops the temporary file, so an existing file at path keeps its old content.
    file.cancelWriting();
    return false;
}

}  // namespace zevido::cli
