#pragma once
// The commissioning record an engineer hands to the building owner: the
// controller's identity, the date, every parameter with its text and value,
// the fault records when the fault page was read, and the recorder's fault
// traces of the controller when there are any, as a PDF file.

#include <QImage>
#include <QString>
#include <vector>

#include "core/params/param_report.h"

namespace zevido {

// A fault trace as the record shows it: its name and its picture.
struct ReportTrace {
    QString name;
    QImage image;
};

// Writes the PDF at `path`. False with `error` set when the file cannot be
// written.
bool WritePdfReport(const QString& path, const ReportHeader& header,
                    const std::vector<ReportRow>& rows, const std::vector<ReportFault>& faults,
                    QString* error, const std::vector<ReportTrace>& traces = {});

}  // namespace zevido
