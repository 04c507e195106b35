#include "cli/cli_files.h"

#include <QByteArray>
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

QString Native(const std::string& path) {
    return QString::fromStdString(path);
}

int Refuse(const std::string& text) {
    CliSession::Error(text);
    return kExitBadFile;
}

// A file the user made read-only is not replaced behind its back, as the
// window's 保存 refuses it: renaming the new file over it would succeed
// wherever the folder may be written.
bool ReadOnlyFile(const QFileInfo& info) {
    const QFileDevice::Permissions anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !info.isWritable() || (info.permissions() & anyWrite) == 0;
}

std::string Count(size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// "an elevator file of set C (board type 1)", "a door machine file".
std::string FileOf(ParamSet set) {
    switch (set) {
        case ParamSet::A:
        case ParamSet::B:
            return std::string("an elevator file of set ") + SetName(set) + " (board type 0)";
        case ParamSet::C:
            return "an elevator file of set C (board type 1)";
        case ParamSet::D:
            return "an elevator file of set D (board types 2 and 3)";
        case ParamSet::Door:
            return "a door machine file";
    }
    return "";
}

// "this door machine", "this controller (set C)".
std::string ListName(const ParamFileCheck& check) {
    if (check.listSet == ParamSet::Door) return "this door machine";
    return std::string("this controller (set ") + (check.listSet ? SetName(*check.listSet) : "?") +
           ")";
}

// Where a record is: "line 12" of a CSV, "record 12" of a *.F (from 1).
std::string Place(const ParamFileCheck& check, size_t index) {
    if (index < check.lines.size()) return "line " + std::to_string(check.lines[index]);
    return "record " + std::to_string(index + 1);
}

std::string OtherListText(const ParamFileCheck& check) {
    if (check.csvSet) {
        const std::string origin = *check.csvSet == ParamSet::Door
                                       ? std::string("the door machine")
                                       : "board type " + std::to_string(check.csvBoardType) +
                                             ", set " + SetName(*check.csvSet);
        return "a CSV of " + origin + "; " + ListName(check) + " has " +
               std::to_string(check.listCount) + " parameters";
    }
    const std::string what =
        check.looksLike ? FileOf(*check.looksLike) : "no parameter set has that many";
    return Count(check.records.size(), "parameter", "parameters") + ": " + what + "; " +
           ListName(check) + " has " + std::to_string(check.listCount);
}

}  // namespace

std::string CheckText(const std::string& path, const ParamFileCheck& check) {
    const std::string f = path + ": ";
    const std::string at = Place(check, check.index);
    const std::string name = "F" + std::to_string(check.number);
    switch (check.problem) {
        case ParamFileProblem::None:
            return path;
        case ParamFileProblem::Empty:
            return f + "holds no parameters";
        case ParamFileProblem::TooLarge:
            return f + std::to_string(check.size) +
                   " bytes, too large for a parameter file (a whole set is about 1 KB)";
        case ParamFileProblem::TextFile:
            return f +
                   "a text file, not a parameter file (a CSV of params read --csv is read "
                   "from a file named .csv)";
        case ParamFileProblem::LeftoverBytes:
            return f + "not a parameter file: " + std::to_string(check.size) +
                   " bytes is no whole number of 4-byte records (" +
                   std::to_string(check.leftover) + " over)";
        case ParamFileProblem::ReservedByte:
            return f + "not a parameter file: " + at + " (" + name + ") has " +
                   std::to_string(check.value) + " in its reserved byte, not 0";
        case ParamFileProblem::Duplicate:
            return f + name + " twice (" + Place(check, static_cast<size_t>(check.earlier)) +
                   " and " + at + ")";
        case ParamFileProblem::OutOfOrder:
            return f + at + " names " + name + " after F" + std::to_string(check.earlier) +
                   ": a parameter file goes upward from F0";
        case ParamFileProblem::CsvHeading:
            return f +
                   "line 1 is not \"# zevido parameters: board type N, set X\" or \"# zevido "
                   "parameters: door machine\", the heading of params read --csv";
        case ParamFileProblem::CsvLine:
            return f + "line " + std::to_string(check.line) + " is not F<number>,<value>[,<text>]";
        case ParamFileProblem::CsvValue:
            return f + "line " + std::to_string(check.line) + ": the value of " + name +
                   " is out of range (0-65535, 0-255 for a floor display code)";
        case ParamFileProblem::NotInList:
            return f + at + " names " + name + ", which is not among the " +
                   std::to_string(check.listCount) + " parameters of " + ListName(check);
        case ParamFileProblem::OtherList:
            return f + OtherListText(check);
    }
    return f + "not a parameter file";
}

int LoadParamFile(const std::string& path, ParamFileInput* input) {
    const QFileInfo info(Native(path));
    const std::string cannot = "cannot read " + path + ": ";
    if (!info.exists()) return Refuse(cannot + "no such file");
    if (info.isDir()) return Refuse(cannot + "it is a directory");
    if (!info.isFile()) return Refuse(cannot + "not a plain file");
    input->path = path;
    const std::optional<ParamFileFormat> byName = FormatByName(path);
    const uint64_t size = static_cast<uint64_t>(info.size());
    // Told the size first, so that a large file is never read whole: a
    // records file past its limit is read no further than its head, which
    // says whether it is text.
    const uint64_t limit = MaxFileBytes(byName.value_or(ParamFileFormat::Csv));
    QFile file(Native(path));
    if (!file.open(QIODevice::ReadOnly)) return Refuse(cannot + file.errorString().toStdString());
    const QByteArray bytes = file.read(static_cast<qint64>(std::min(size, limit) + 1));
    if (file.error() != QFileDevice::NoError)
        return Refuse(cannot + file.errorString().toStdString());
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    const auto read = static_cast<size_t>(bytes.size());
    // A file that grew since it was measured counts as large as it now is.
    const uint64_t fileSize = std::max<uint64_t>(size, read);
    input->format = byName ? *byName : FormatByContent(data, read);
    if (input->format == ParamFileFormat::Csv) {
        input->shape = fileSize > kMaxParamCsvBytes
                           ? CheckParamFileSize(fileSize, ParamFileFormat::Csv)
                           : ReadParamCsv(bytes.constData(), read);
    } else {
        const size_t head = std::min<size_t>(read, kMaxParamFileBytes);
        input->shape = CheckParamFileShape(data, head, fileSize);
    }
    if (!input->shape.Passed()) return Refuse(CheckText(path, input->shape));
    return kExitOk;
}

int CheckOutputFile(const std::string& path) {
    const QFileInfo info(Native(path));
    const std::string cannot = "cannot write " + path + ": ";
    if (info.isDir()) return Refuse(cannot + "it is a directory");
    if (info.exists() && ReadOnlyFile(info)) return Refuse(cannot + "the file is read-only");
    const QFileInfo folder(info.absolutePath());
    const std::string folderName = QDir::toNativeSeparators(folder.filePath()).toStdString();
    if (!folder.exists()) return Refuse(cannot + "there is no folder " + folderName);
    if (!folder.isDir()) return Refuse(cannot + folderName + " is no folder");
    if (!folder.isWritable())
        return Refuse(cannot + "the folder " + folderName + " may not be written");
    return kExitOk;
}

bool SaveWhole(const std::string& path, const std::string& bytes, std::string* why) {
    // Unbuffered, so that each write reports what the disk took: through its
    // buffer, QSaveFile commits a file that a full disk cut short as if it
    // were whole.
    QSaveFile file(Native(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *why = file.errorString().toStdString();
        return false;
    }
    const auto size = static_cast<qint64>(bytes.size());
    qint64 written = 0;
    while (written < size) {
        const qint64 n = file.write(bytes.data() + written, size - written);
        if (n <= 0) break;
        written += n;
    }
    if (written == size && file.commit()) return true;
    *why = file.errorString().toStdString();
    file.cancelWriting();
    return false;
}

}  // namespace zevido::cli
