#pragma once
// The commissioning record an engineer hands to the building owner, as a PDF
// file (A4): a title block (site, elevator ID, program name, board type,
// parameter set, date, engineer), every parameter with its value and text
// under the list's headings, repeated on each page, the fault records with
// their texts (or word that they were not read), the elevator's maintenance
// record (every write to it, from every engineer's laptop the shared history
// knows, with old and new value), the recorder's fault traces of the
// controller when there are any, a block for the signatures
// and dates, and "第 x 页，共 y 页" at the foot of each page. Every line of
// a table is one height and every cell of a line sits on one baseline, so
// Chinese text and numbers line up whatever fonts the system falls back on.

#include <QImage>
#include <QString>
#include <optional>
#include <vector>

#include "core/params/param_report.h"

namespace zevido {

// A fault trace as the record shows it: its name and its picture.
struct ReportTrace {
    QString name;
    QImage image;
};

// Writes the PDF at `path`; `heading` names the columns as the list does.
// `faults`: none when the fault page was not read. False with `error` set
// when the file cannot be written. `writes`: the maintenance record;
// `traces`: the fault traces, each on a page's width.
bool WritePdfReport(const QString& path, const ReportHeader& header, const ReportRow& heading,
                    const std::vector<ReportRow>& rows,
                    const std::optional<std::vector<ReportFault>>& faults, QString* error,
                    const std::vector<ReportWrite>& writes = {},
                    const std::vector<ReportTrace>& traces = {});

}  // namespace zevido
