#include "pages/params/report_pdf.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTextDocument>

namespace zevido {

namespace {
QString Html(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

QString Cell(const std::string& text) {
    return QStringLiteral("<td>") + Html(text) + QStringLiteral("</td>");
}

QString Document(const ReportHeader& h, const std::vector<ReportRow>& rows,
                 const std::vector<ReportFault>& faults) {
    QString html = QStringLiteral(
        "<html><body style=\"font-family: 'DejaVu Sans', 'Liberation Sans', 'Noto Sans CJK SC', "
        "'WenQuanYi Zen Hei', SimSun;\">"
        "<h2>电梯参数调试记录</h2><table cellpadding=\"2\">");
    auto line = [&](const char* label, const std::string& value) {
        html += QStringLiteral("<tr><td><b>") + QString::fromUtf8(label) +
                QStringLiteral("</b></td>") + Cell(value.empty() ? "—" : value) +
                QStringLiteral("</tr>");
    };
    line("电梯编号", h.elevatorId);
    line("程序名称", h.programName);
    line("主板类型", std::to_string(h.boardType));
    line("参数组", h.setName);
    line("日期", h.date);
    html += QStringLiteral(
        "</table><h3>参数</h3><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
        "width=\"100%\"><tr><th>参数</th><th>说明</th><th>数值</th></tr>");
    for (const ReportRow& row : rows)
        html += QStringLiteral("<tr>") + Cell(row.number) + Cell(row.text) + Cell(row.value) +
                QStringLiteral("</tr>");
    html += QStringLiteral("</table>");
    if (!faults.empty()) {
        html += QStringLiteral(
            "<h3>故障记录</h3><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
            "width=\"100%\"><tr><th>序号</th><th>故障码</th><th>楼层</th><th>时间</th></tr>");
        for (const ReportFault& f : faults)
            html += QStringLiteral("<tr>") + Cell(f.index) + Cell(f.code) + Cell(f.floor) +
                    Cell(f.time) + QStringLiteral("</tr>");
        html += QStringLiteral("</table>");
    }
    return html + QStringLiteral("</body></html>");
}
}  // namespace

bool WritePdfReport(const QString& path, const ReportHeader& header,
                    const std::vector<ReportRow>& rows, const std::vector<ReportFault>& faults,
                    QString* error) {
    const QFileInfo target(path);
    if (!QFileInfo(target.absolutePath()).isWritable() ||
        (target.exists() && !target.isWritable())) {
        if (error) *error = QStringLiteral("无法写入 %1").arg(path);
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    printer.setDocName(QStringLiteral("ZEVIDO"));
    QTextDocument document;
    document.setHtml(Document(header, rows, faults));
    document.print(&printer);
    if (!QFileInfo::exists(path) || QFileInfo(path).size() == 0) {
        if (error) *error = QStringLiteral("无法写入 %1").arg(path);
        return false;
    }
    return true;
}

}  // namespace zevido
