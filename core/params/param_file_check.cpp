/*
 * Decides whether a parameter file may be written to a controller and which of its records are
 * then sent. One result struct travels through the stages: the shape check fills it with the
 * records or with a problem, the list check copies it and adds how it compares with the target
 * list, and RecordsToWrite picks from the outcome. The list check hands back an earlier refusal
 * unchanged, so the first fault found is the one told.
 */
#include "core/params/param_file_check.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/params/param_csv.h"

namespace zevido {

namespace {

constexpr ParamSet kEverySet[] = {ParamSet::A, ParamSet::B, ParamSet::C, ParamSet::D,
                                  ParamSet::Door};

// The file name's extension, lower case, without its dot.
std::string ExtensionOf(const std::string& fileName) {
    const size_t slash = fileName.find_last_of("/\\");
    const size_t dot = fileName.rfind('.');
    // A dot before the last slash belongs to a folder: "set.f/copy" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    std::string extension = fileName.substr(dot + 1);
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

// Needs the numbers ascending; the binary search may miss a number in an unsorted list.
bool Has(const std::vector<int>& ascending, int n) {
    return std::binary_search(ascending.begin(), ascending.end(), n);
}

// Works on its own copy, so fields filled beforehand, such as leftover or looksLike, travel with
// the refusal.
ParamFileCheck Refusal(ParamFileCheck check, ParamFileProblem problem) {
    check.problem = problem;
    return check;
}

// Names record `index` as the one at fault.
void AtRecord(ParamFileCheck* check, size_t index) {
    // The index must lie within the records. For a *.F lines is empty, so line keeps its 0.
    check->index = index;
    check->number = check->records[index].number;
    if (index < check->lines.size()) check->line = check->lines[index];
}

}  // namespace

uint64_t MaxFileBytes(ParamFileFormat format) {
    return format == ParamFileFormat::Csv ? kMaxParamCsvBytes : kMaxParamFileBytes;
}

std::optional<ParamFileFormat> FormatByName(const std::string& fileName) {
    const std::string extension = ExtensionOf(fileName);
    if (extension == "f") return ParamFileFormat::Records;
    if (extension == "csv") return ParamFileFormat::Csv;
    return std::nullopt;
}

ParamFileFormat FormatByContent(const uint8_t* bytes, size_t size) {
    return StartsWithParamCsvHeading(bytes, size) ? ParamFileFormat::Csv : ParamFileFormat::Records;
}

ParamFileList WholeList(ParamSet set) {
    ParamFileList list;
    list.set = set;
    for (int n = 0; n < ParamCount(set); ++n) list.numbers.push_back(n);
    return list;
}

std::optional<ParamSet> SetWithCount(size_t records) {
    for (ParamSet set : kEverySet)
        if (static_cast<size_t>(ParamCount(set)) == records) return set;
    return std::nullopt;
}

// Zero bytes count as text, so the shape check asks for size > 0 first and leaves an empty file to
// be told as Empty.
bool IsText(const uint8_t* bytes, size_t size) {
    for (size_t i = 0; i < size; ++i) {
        const uint8_t b = bytes[i];
        if (b == '\t' || b == '\n' || b == '\r') continue;
        if (b < 0x20 || b == 0x7F) return false;
    }
    return true;
}

bool FindSequenceProblem(ParamFileCheck* check) {
    // Holds, for each number a byte can name, the index of its first record, or -1 while unseen.
    std::array<int, 256> first;
    first.fill(-1);
    for (size_t i = 0; i < check->records.size(); ++i) {
        const int n = check->records[i].number;
        // Tested before the order, because a repeat can also go down: in F5, F7, F5 the third
        // record is told as a Duplicate of record 0, not as OutOfOrder.
        if (first[static_cast<size_t>(n)] >= 0) {
            check->problem = ParamFileProblem::Duplicate;
            AtRecord(check, i);
            check->earlier = first[static_cast<size_t>(n)];
            return true;
        }
        if (i > 0 && n < check->records[i - 1].number) {
            check->problem = ParamFileProblem::OutOfOrder;
            AtRecord(check, i);
            check->earlier = check->records[i - 1].number;
            return true;
        }
        first[static_cast<size_t>(n)] = static_cast<int>(i);
    }
    return false;
}

ParamFileCheck CheckParamFileSize(uint64_t size, ParamFileFormat format) {
    ParamFileCheck check;
    check.size = size;
    if (size == 0) return Refusal(check, ParamFileProblem::Empty);
    // The limit itself still passes: a *.F of 4096 bytes goes on, one of 4097 is TooLarge.
    if (size > MaxFileBytes(format)) return Refusal(check, ParamFileProblem::TooLarge);
    return check;
}

ParamFileCheck CheckParamFileShape(const uint8_t* bytes, size_t size) {
    return CheckParamFileShape(bytes, size, size);
}

ParamFileCheck CheckParamFileShape(const uint8_t* bytes, size_t size, uint64_t fileSize) {
    if (!bytes) size = 0;
    // Text first: a CSV renamed .F is told as what it is, whatever its length.
    if (size > 0 && IsText(bytes, size)) {
        ParamFileCheck check;
        check.size = fileSize;
        return Refusal(check, ParamFileProblem::TextFile);
    }
    ParamFileCheck check =
        CheckParamFileSize(std::max<uint64_t>(fileSize, size), ParamFileFormat::Records);
    if (!check.Passed()) return check;
    check.leftover = size % kParamRecordSize;
    if (check.leftover != 0) return Refusal(check, ParamFileProblem::LeftoverBytes);
    check.records = DecodeParamFile(bytes, size).records;
    for (size_t i = 0; i < check.records.size(); ++i) {
        // Read from the raw bytes, since decoding drops the reserved byte. For record 2 it is byte
        // 9.
        const uint8_t reserved = bytes[i * kParamRecordSize + 1];
        if (reserved != 0) {
            check.problem = ParamFileProblem::ReservedByte;
            AtRecord(&check, i);
            check.value = reserved;
            return check;
        }
    }
    // A problem found lands in check itself, so the returned flag is not needed.
    FindSequenceProblem(&check);
    return check;
}

ParamFileCheck CheckFileForList(const ParamFileCheck& file, const ParamFileList& list) {
    if (!file.Passed()) return file;
    ParamFileCheck check = file;
    check.listSet = list.set;
    check.listCount = ParamCount(list.set);
    for (const ParamRecord& r : check.records) {
        // Counted before the file's owner is tested, so that both OtherList refusals below can say
        // how many records would be left out.
        if (!Has(list.numbers, r.number)) ++check.notInList;
        if (list.set == ParamSet::Door && r.number == 0) check.holdsDoorF0 = true;
    }
    // A CSV says whose it is; a *.F only by how many records it holds.
    if (check.csvSet) {
        if (*check.csvSet != list.set) {
            check.looksLike = check.csvSet;
            return Refusal(check, ParamFileProblem::OtherList);
        }
    } else if (check.records.size() != static_cast<size_t>(check.listCount)) {
        check.looksLike = SetWithCount(check.records.size());
        return Refusal(check, ParamFileProblem::OtherList);
    }
    // From here on the file is this list's, so a number the list lacks is a NotInList refusal,
    // which MayGoOn does not let through. The tally serves OtherList alone and returns to 0.
    check.notInList = 0;
    for (size_t i = 0; i < check.records.size(); ++i) {
        if (!Has(list.numbers, check.records[i].number)) {
            check.problem = ParamFileProblem::NotInList;
            AtRecord(&check, i);
            return check;
        }
    }
    return check;
}

ParamFileCheck CheckParamFile(const uint8_t* bytes, size_t size, const ParamFileList& list) {
    return CheckFileForList(CheckParamFileShape(bytes, size), list);
}

std::vector<ParamRecord> RecordsToWrite(const ParamFileCheck& check, const ParamFileList& list) {
    std::vector<ParamRecord> records;
    // An OtherList result gets through whether or not the user was asked, so the caller must have
    // the consent before calling.
    if (!check.Passed() && !check.MayGoOn()) return records;
    for (const ParamRecord& r : check.records) {
        // The door machine's F0 is its version and function code (9999
        // resets it, 199 saves): a file never writes it.
        if (list.set == ParamSet::Door && r.number == 0) continue;
        // Drops records after an accepted OtherList; a file that passed against this same list has
        // all its numbers here.
        if (Has(list.numbers, r.number)) records.push_back(r);
    }
    return records;
}

}  // namespace zevido
