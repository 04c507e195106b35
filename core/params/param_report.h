#pragma once
// A parameter list as a report: the rows a page shows, with who and what
// they were read from, as CSV text for spreadsheet programs (the list's
// columns in the list's order and with its headings). The PDF commissioning
// record (report_pdf.h) lays out the same content with its title block.

#include <string>
#include <vector>

namespace zevido {

struct ReportHeader {
    std::string elevatorId;   // empty when the controller did not say
    std::string programName;  // likewise
    int boardType = 0;
    std::string setName;  // "A" .. "D" or "门机"
    std::string date;     // as the report shows it, e.g. "2026-12-24 10:30"
    std::string site;      // the building or project, as the engineer typed it
    std::string engineer;  // who commissioned it
};

struct ReportRow {
    std::string number;  // "F12"
    std::string text;    // the parameter's text
    std::string value;   // the value as the list shows it
};

// A fault record as the fault page lists it, with the text of its code.
struct ReportFault {
    std::string index, code, floor, time;
    std::string text;  // empty when the board's table has none for the code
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
// are quoted, quotes doubled. The columns in the list's order, number, value
// and text; the first line names them as the list does (`heading`, in the
// interface language), then one line for each row.
std::string CsvReport(const std::vector<ReportRow>& rows,
                      const ReportRow& heading = {"编号", "说明", "参数"});

// The file name a report proposes: `base` (the elevator ID, or a word for
// the list where the controller gave none) and the day ("2026-12-24"),
// joined by "_", with what a file name cannot hold on Windows or Linux
// (\ / : * ? " < > |, control characters, blanks) as "_".
std::string ReportFileName(const std::string& base, const std::string& day);

}  // namespace zevido
