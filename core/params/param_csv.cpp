/*
 * Writes a parameter list as CSV text and reads such text back into number and value records. The
 * heading names the parameter set, which must be known before any row is judged, since it decides
 * whether a value may reach 255 or 65535. After a size check, reading splits the text into
 * records, parses the heading and then takes the rows in file order, stopping at the first
 * problem. FindSequenceProblem comes last, once each row has passed by itself.
 */
#include "core/params/param_csv.h"

#include <cstring>

#include "core/params/param_report.h"

namespace zevido {

namespace {

const char kHeadingStart[] = "# zevido parameters: ";
const char kDoorOrigin[] = "door machine";
const char kColumns[] = "parameter,value,text";
const char kByteOrderMark[] = "\xEF\xBB\xBF";
constexpr uint16_t kLargestValue = 0xFFFF;
constexpr uint16_t kLargestByte = 0xFF;
// Records keep the number in a uint8_t, so anything larger would be cut by the cast in
// ReadParamCsv.
constexpr int kLargestNumber = 255;

// A quoted field may contain line ends, so a record's place in the list does not give its line;
// the line is kept with it.
struct CsvRecordText {
    int line = 0;  // where it starts
    std::vector<std::string> fields;
};

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Empty text fails too, as does a sign or an inner space. ReadParamCsv relies on this before
// std::stoi and std::stol, which throw when there is no number to read.
bool AllDigits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// Splits CSV text into records. A quoted field may hold commas, doubled
// quotes and line ends; a quote anywhere else, or an unclosed one, makes its
// record's line bad (`badLine`, and false).
bool SplitCsv(const char* text, size_t size, std::vector<CsvRecordText>* records, int* badLine) {
    size_t i = 0;
    int line = 1;
    while (i < size) {
        CsvRecordText record;
        record.line = line;
        while (true) {
            std::string field;
            if (i < size && text[i] == '"') {
                ++i;
                while (true) {
                    if (i >= size) {
                        *badLine = record.line;
                        return false;
                    }
                    if (text[i] == '"') {
                        // A doubled quote stands for one quote in the text: "a""b" in the file
                        // becomes a"b. A single one closes the field.
                        if (i + 1 < size && text[i + 1] == '"') {
                            field += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    // Line ends inside quotes count as well, or the lines reported for later
                    // records would be too low.
                    if (text[i] == '\n') ++line;
                    field += text[i++];
                }
                // Spaces a spreadsheet may leave after the closing quote.
                while (i < size && (text[i] == ' ' || text[i] == '\t')) ++i;
                if (i < size && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
                    *badLine = record.line;
                    return false;
                }
            } else {
                while (i < size && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
                    if (text[i] == '"') {
                        *badLine = record.line;
                        return false;
                    }
                    field += text[i++];
                }
            }
            // Pushed even when empty, so a blank line gives a record with one empty field and
            // fields[0] exists in every record.
            record.fields.push_back(field);
            if (i < size && text[i] == ',') {
                ++i;
                continue;
            }
            break;
        }
        // CR LF, a lone LF and a lone CR each end a record. After a final line end the outer loop
        // stops, so no empty record is added.
        if (i < size && text[i] == '\r') ++i;
        if (i < size && text[i] == '\n') ++i;
        ++line;
        records->push_back(record);
    }
    return true;
}

// The fields without the empty ones, trimmed and joined by ", ": a heading a
// spreadsheet split at its comma, padded or quoted reads as it was written.
std::string JoinedText(const CsvRecordText& record) {
    std::string joined;
    for (const std::string& field : record.fields) {
        const std::string part = Trimmed(field);
        if (part.empty()) continue;
        if (!joined.empty()) joined += ", ";
        joined += part;
    }
    return joined;
}

bool ParseHeading(const std::string& heading, ParamSet* set, int* boardType) {
    const size_t start = std::strlen(kHeadingStart);
    if (heading.compare(0, start, kHeadingStart) != 0) return false;
    const std::string origin = heading.substr(start);
    if (origin == kDoorOrigin) {
        *set = ParamSet::Door;
        *boardType = -1;
        return true;
    }
    // "board type N, set X": the set must be one that board type has.
    const char kBoardType[] = "board type ";
    const char kSet[] = ", set ";
    const size_t typeAt = std::strlen(kBoardType);
    const size_t setAt = typeAt + 1 + std::strlen(kSet);
    // The offsets are 11 for the type digit and 18 for the set letter, so only an origin of 19
    // characters fits. Testing the size first keeps the two single-character reads below in range.
    if (origin.size() != setAt + 1 || origin.compare(0, typeAt, kBoardType) != 0 ||
        origin.compare(typeAt + 1, std::strlen(kSet), kSet) != 0)
        return false;
    const char type = origin[typeAt];
    const char name = origin[setAt];
    if (type < '0' || type > '3') return false;
    const int board = type - '0';
    // On type 0 this tries A and then B. The other types give the same set both times, so "board
    // type 2, set A" is refused because type 2 has only set D.
    for (bool extended : {true, false}) {
        const ParamSet candidate = SelectSet(board, extended);
        if (SetName(candidate)[0] == name && SetName(candidate)[1] == '\0') {
            *set = candidate;
            *boardType = board;
            return true;
        }
    }
    return false;
}

}  // namespace

std::string ParamCsvHeading(ParamSet set, int boardType) {
    if (set == ParamSet::Door) return std::string(kHeadingStart) + kDoorOrigin;
    return std::string(kHeadingStart) + "board type " + std::to_string(boardType) + ", set " +
           SetName(set);
}

std::string WriteParamCsv(ParamSet set, int boardType, const std::vector<ParamCsvRow>& rows) {
    // The column line is always the second line, and ReadParamCsv skips it only when it is the
    // second record.
    std::string csv = ParamCsvHeading(set, boardType) + "\n" + kColumns + "\n";
    for (const ParamCsvRow& row : rows)
        csv += "F" + std::to_string(row.number) + "," + CsvField(row.value) + "," +
               CsvField(row.text) + "\n";
    return csv;
}

// Compares the fixed start of the heading only; the board type and set after it are left to
// ReadParamCsv.
bool StartsWithParamCsvHeading(const uint8_t* bytes, size_t size) {
    const size_t bom = std::strlen(kByteOrderMark);
    if (size >= bom && std::memcmp(bytes, kByteOrderMark, bom) == 0) {
        bytes += bom;
        size -= bom;
    }
    // A spreadsheet may have quoted the heading.
    if (size > 0 && bytes[0] == '"') {
        ++bytes;
        --size;
    }
    const size_t start = std::strlen(kHeadingStart);
    return size >= start && std::memcmp(bytes, kHeadingStart, start) == 0;
}

ParamFileCheck ReadParamCsv(const char* text, size_t size) {
    ParamFileCheck check = CheckParamFileSize(text ? size : 0, ParamFileFormat::Csv);
    if (!check.Passed()) return check;
    const size_t bom = std::strlen(kByteOrderMark);
    if (size >= bom && std::memcmp(text, kByteOrderMark, bom) == 0) {
        text += bom;
        size -= bom;
    }
    std::vector<CsvRecordText> records;
    int badLine = 0;
    // A failed split is not reported at once. The records before the bad line are kept and judged
    // first, so an error in an earlier row is the one reported.
    const bool split = SplitCsv(text, size, &records, &badLine);
    ParamSet set = ParamSet::A;
    int boardType = -1;
    if (records.empty() || (!split && badLine == 1) ||
        !ParseHeading(JoinedText(records[0]), &set, &boardType)) {
        check.problem = ParamFileProblem::CsvHeading;
        check.line = 1;
        return check;
    }
    check.csvSet = set;
    check.csvBoardType = boardType;
    for (size_t r = 1; r < records.size(); ++r) {
        const CsvRecordText& record = records[r];
        if (JoinedText(record).empty()) continue;  // a blank line
        const std::string name = Trimmed(record.fields[0]);
        if (r == 1 && name == "parameter") continue;  // the column line
        // Set before the checks so that each failure below carries this row's line. It goes back
        // to 0 once all rows have passed.
        check.line = record.line;
        // The tests below run left to right, and std::stoi is reached only with one to three
        // digits. F007 is read as 7, while F0012 is refused for its length.
        const std::string digits = name.size() > 1 ? name.substr(1) : "";
        if (name.empty() || (name[0] != 'F' && name[0] != 'f') || !AllDigits(digits) ||
            digits.size() > 3 || std::stoi(digits) > kLargestNumber || record.fields.size() < 2) {
            check.problem = ParamFileProblem::CsvLine;
            return check;
        }
        const int n = std::stoi(digits);
        const std::string value = Trimmed(record.fields[1]);
        if (!AllDigits(value)) {
            check.problem = ParamFileProblem::CsvLine;
            check.number = n;
            return check;
        }
        const uint16_t largest = IsByteValue(set, n) ? kLargestByte : kLargestValue;
        // Leading zeros aside, more than five digits is past any value.
        const size_t significant = value.find_first_not_of('0');
        // "00065" becomes "65" and "000" becomes "0". The length is tested before std::stol, so a
        // very long run of digits is a value problem and not an exception.
        const std::string kept = significant == std::string::npos ? "0" : value.substr(significant);
        if (kept.size() > 5 || std::stol(kept) > largest) {
            check.problem = ParamFileProblem::CsvValue;
            check.number = n;
            return check;
        }
        check.records.push_back({static_cast<uint8_t>(n), static_cast<uint16_t>(std::stol(kept))});
        // Added in step with the records, so lines[i] is the file line of records[i].
        check.lines.push_back(record.line);
    }
    // A line past the last whole record that the split could not take.
    if (!split) {
        check.problem = ParamFileProblem::CsvLine;
        check.line = badLine;
        check.number = -1;
        return check;
    }
    check.line = 0;
    if (check.records.empty()) {
        check.problem = ParamFileProblem::Empty;
        return check;
    }
    FindSequenceProblem(&check);
    return check;
}

// A byte row shows only the low byte, so the high byte must come from the value already held. With
// held 0x1234 and shown 86 (0x56) the result is 0x1256; writing the shown value alone would clear
// the high byte.
uint16_t CsvValueToWrite(ParamSet set, int n, uint16_t shown, uint16_t held) {
    if (!IsByteValue(set, n)) return shown;
    return static_cast<uint16_t>((held & 0xFF00) | (shown & 0xFF));
}

}  // namespace zevido
