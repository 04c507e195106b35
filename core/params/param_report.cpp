/*
 * Builds the CSV text of a parameter list and proposes a file name for a report.
 */
#include "core/params/param_report.h"

namespace zevido {

std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        // A quote is written twice: 5" becomes "5""" once the field is closed.
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

namespace {
void Line(std::string& out, const std::string& a, const std::string& b, const std::string& c) {
    out += CsvField(a) + ',' + CsvField(b) + ',' + CsvField(c) + "\r\n";
}
}  // namespace

std::string CsvReport(const std::vector<ReportRow>& rows, const ReportRow& heading) {
    std::string out = "\xEF\xBB\xBF";
    Line(out, heading.number, heading.value, heading.text);
    for (const ReportRow& row : rows) Line(out, row.number, row.value, row.text);
    return out;
}

std::string ReportFileName(const std::string& base, const std::string& day) {
    static const std::string kNotInFileNames = "\\/:*?\"<>| ";
    std::string name = base + "_" + day;
    for (char& c : name) {
        // Unsigned, because where char is signed the bytes of multi-byte characters would be
        // negative, pass as control characters and turn into "_".
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || kNotInFileNames.find(c) != std::string::npos) c = '_';
    }
    return name;
}

}  // namespace zevido
