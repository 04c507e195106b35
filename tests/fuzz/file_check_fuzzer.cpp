// Any bytes as a file handed to a parameter write: the check of a *.F, or
// the reader of zevido-cli's CSV, against one of the five lists (the first
// byte chooses: bit 0 the format, the rest the list). Beside the sanitizers
// it holds the check to what it promises: a file that passes is exactly a
// whole, ascending set of that list; a refusal names a record the file has;
// what a writer would send is always inside the list and never the door
// machine's F0; a CSV that reads writes back as the same records.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/params/param_csv.h"
#include "core/params/param_file_check.h"
#include "tests/fuzz/fuzz_require.h"

using namespace zevido;
using zevido::fuzz::Require;

namespace {

constexpr ParamSet kSets[] = {ParamSet::A, ParamSet::B, ParamSet::C, ParamSet::D, ParamSet::Door};

void CheckAscending(const ParamFileCheck& check) {
    for (size_t i = 1; i < check.records.size(); ++i)
        Require(check.records[i - 1].number < check.records[i].number, "passed out of order");
}

void CheckWritable(const ParamFileCheck& check, const ParamFileList& list) {
    const std::vector<ParamRecord> records = RecordsToWrite(check, list);
    if (!check.Passed() && !check.MayGoOn()) Require(records.empty(), "refused yet written");
    Require(records.size() <= check.records.size(), "more written than the file holds");
    for (const ParamRecord& r : records) {
        Require(std::binary_search(list.numbers.begin(), list.numbers.end(), r.number),
                "a number outside the list written");
        Require(!(list.set == ParamSet::Door && r.number == 0), "the door machine's F0 written");
        Require(std::find(check.records.begin(), check.records.end(), r) != check.records.end(),
                "a record the file lacks written");
    }
}

void CheckNamedRecord(const ParamFileCheck& check) {
    switch (check.problem) {
        case ParamFileProblem::ReservedByte:
        case ParamFileProblem::Duplicate:
        case ParamFileProblem::OutOfOrder:
        case ParamFileProblem::NotInList:
            Require(check.index < check.records.size(), "a record past the file named");
            Require(check.number == check.records[check.index].number, "the wrong number named");
            break;
        default:
            break;
    }
}

void FuzzRecords(const uint8_t* data, size_t size, const ParamFileList& list) {
    const ParamFileCheck check = CheckParamFile(data, size, list);
    CheckNamedRecord(check);
    CheckWritable(check, list);
    Require(check.line == 0, "a line in a records file");
    if (check.Passed()) {
        Require(check.records.size() == static_cast<size_t>(ParamCount(list.set)),
                "passed with another list's count");
        CheckAscending(check);
        Require(EncodeParamFile(check.records) == std::vector<uint8_t>(data, data + size),
                "passed but does not write back as it came");
    }
    // The same bytes as the head of a file past the limit, read no further:
    // refused, as text exactly when they are text.
    const ParamFileCheck head = CheckParamFileShape(data, size, size + kMaxParamFileBytes + 1);
    const bool text = size > 0 && IsText(data, size);
    Require(head.problem == (text ? ParamFileProblem::TextFile : ParamFileProblem::TooLarge),
            "a file past the limit not refused for its head");
}

void FuzzCsv(const uint8_t* data, size_t size, const ParamFileList& list) {
    const ParamFileCheck shape = ReadParamCsv(reinterpret_cast<const char*>(data), size);
    const ParamFileCheck check = CheckFileForList(shape, list);
    CheckNamedRecord(check);
    CheckWritable(check, list);
    if (check.problem == ParamFileProblem::CsvHeading) Require(check.line == 1, "heading line");
    if (check.problem == ParamFileProblem::CsvLine || check.problem == ParamFileProblem::CsvValue)
        Require(check.line >= 2, "a bad line before the rows");
    if (!shape.Passed()) return;
    Require(shape.csvSet.has_value(), "a CSV read without its heading");
    Require(shape.lines.size() == shape.records.size(), "a record without its line");
    Require(std::is_sorted(shape.lines.begin(), shape.lines.end()), "lines out of order");
    CheckAscending(shape);
    std::vector<ParamCsvRow> rows;
    for (const ParamRecord& r : shape.records) {
        Require(!IsByteValue(*shape.csvSet, r.number) || r.value <= 0xFF, "a byte row past 255");
        rows.push_back({r.number, std::to_string(r.value), ""});
    }
    const std::string again = WriteParamCsv(*shape.csvSet, shape.csvBoardType, rows);
    const ParamFileCheck reread = ReadParamCsv(again.data(), again.size());
    Require(reread.Passed() && reread.records == shape.records && reread.csvSet == shape.csvSet,
            "a CSV that read does not write back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool csv = (data[0] & 1) != 0;
    const ParamFileList list = WholeList(kSets[(data[0] >> 1) % 5]);
    if (csv) {
        FuzzCsv(data + 1, size - 1, list);
    } else {
        FuzzRecords(data + 1, size - 1, list);
    }
    return 0;
}
