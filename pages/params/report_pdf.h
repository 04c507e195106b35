#pragma once
// The commissioning record an engineer hands to the building owner: the
// controller's identity, the date, every parameter with its text and value,
// the fault records when the fault page was read, and the elevator's
// maintenance record (every write to it, from every engineer's laptop the
// shared history knows, with old and new value), as a PDF file.

#include <QString>
#include <vector>

#include "core/params/param_report.h"

namespace zevido {

// Writes the PDF at `path`. False with `error` set when the file cannot be
// written.
bool WritePdfReport(const QString& path, const ReportHeader& header,
                    const std::vector<ReportRow>& rows, const std::vector<ReportFault>& faults,
                    QString* error, const std::vector<ReportWrite>& writes = {});

}  // namespace zevido
