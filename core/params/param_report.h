#pragma once
// A parameter list as a report: the rows a page shows, with who and what
// they were read from, as CSV text for spreadsheet programs. The PDF
// commissioning record (report_pdf.h) lays out the same content.

#include <string>
#include <vector>

namespace zevido {

struct ReportHeader {
    std::string elevatorId;   // empty when the controller did not say
    std::string programName;  // likewise
    int boardType = 0;
    std::string setName;  // "A" .. "D" or "门机"
    std::string date;     // as the report shows it, e.g. "2026-12-24 10:30"
};

struct ReportRow {
    std::string number;  // "F12"
    std::string text;    // the parameter's text
    std::string value;   // the value as the list shows it
};

// A fault record as the fault page lists it.
struct ReportFault {
    std::string index, code, floor, time;
};

// A write to the controller as the maintenance record lists it, from any
// engineer's laptop.
struct ReportWrite {
    std::string date;      // as the record shows it
    std::string engineer;  // "—" when not known
    std::string laptop;
    std::string number;    // "F12"
    std::string oldValue;  // as the page shows values
    std::string newValue;
    std::string source;  // edit, import, compare, zevido-cli, in words
};

// One CSV field: quoted when it holds a comma, a quote or a line end, its
// quotes doubled.
std::string CsvField(const std::string& text);

// UTF-8 with a byte order mark, so that spreadsheet programs show the
// Chinese texts; CRLF line ends; fields with a comma, a quote or a line end
// are quoted, quotes doubled. The first line names the columns (`heading`,
// in the interface language), then one line for each row.
std::string CsvReport(const std::vector<ReportRow>& rows,
                      const ReportRow& heading = {"参数", "说明", "数值"});

}  // namespace zevido
