#include "pages/params/report_pdf.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTextDocument>
#include <QUrl>

namespace zevido {

namespace {
QString Html(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

QString Cell(const std::string& text) {
    return QStringLiteral("<td>") + Html(text) + QStringLiteral("</td>");
}

// The record's own words, in the interface language.
QString Tr(const char* text) {
    return QCoreApplication::translate("zevido::ReportPdf", text);
}

QString Heading(const char* text) {
    return QStringLiteral("<th>") + Tr(text) + QStringLiteral("</th>");
}

// A trace's picture is the document's resource "trace<n>".
QString TraceName(size_t n) {
    return QStringLiteral("trace%1").arg(n);
}

QString Document(const ReportHeader& h, const std::vector<ReportRow>& rows,
                 const std::vector<ReportFault>& faults, const std::vector<ReportTrace>& traces) {
    QString html = QStringLiteral(
                       "<html><body style=\"font-family: 'DejaVu Sans', 'Liberation Sans', "
                       "'Noto Sans CJK SC', 'WenQuanYi Zen Hei', SimSun;\">"
                       "<h2>%1</h2><table cellpadding=\"2\">")
                       .arg(Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "电梯参数调试记录")));
    auto line = [&](const char* label, const std::string& value) {
        html += QStringLiteral("<tr><td><b>") + Tr(label) + QStringLiteral("</b></td>") +
                Cell(value.empty() ? "—" : value) + QStringLiteral("</tr>");
    };
    line(QT_TRANSLATE_NOOP("zevido::ReportPdf", "电梯编号"), h.elevatorId);
    line(QT_TRANSLATE_NOOP("zevido::ReportPdf", "程序名称"), h.programName);
    line(QT_TRANSLATE_NOOP("zevido::ReportPdf", "主板类型"), std::to_string(h.boardType));
    line(QT_TRANSLATE_NOOP("zevido::ReportPdf", "参数组"), h.setName);
    line(QT_TRANSLATE_NOOP("zevido::ReportPdf", "日期"), h.date);
    const QString table =
        QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">");
    html += QStringLiteral("</table><h3>") + Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "参数")) +
            QStringLiteral("</h3>") + table + QStringLiteral("<tr>") +
            Heading(QT_TRANSLATE_NOOP("zevido::ReportPdf", "参数")) +
            Heading(QT_TRANSLATE_NOOP("zevido::ReportPdf", "说明")) +
            Heading(QT_TRANSLATE_NOOP("zevido::ReportPdf", "数值")) + QStringLiteral("</tr>");
    for (const ReportRow& row : rows)
        html += QStringLiteral("<tr>") + Cell(row.number) + Cell(row.text) + Cell(row.value) +
                QStringLiteral("</tr>");
    html += QStringLiteral("</table>");
    if (!faults.empty()) {
        html += QStringLiteral("<h3>") + Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "故障记录")) +
                QStringLiteral("</h3>") + table + QStringLiteral("<tr>") +
                Heading(QT_TRANSLATE_NOOP("zevido::ReportPdf", "序号")) +
                Heading(QT_TRANSLATE_NOOP("zevido::ReportPdf", "故障码")) +
                Heading(QT_TRANSLATE_NOOP("zevido::ReportPdf", "楼层")) +
                Heading(QT_TRANSLATE_NOOP("zevido::ReportPdf", "时间")) + QStringLiteral("</tr>");
        for (const ReportFault& f : faults)
            html += QStringLiteral("<tr>") + Cell(f.index) + Cell(f.code) + Cell(f.floor) +
                    Cell(f.time) + QStringLiteral("</tr>");
        html += QStringLiteral("</table>");
    }
    if (!traces.empty()) {
        html += QStringLiteral("<h3>") +
                Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "故障记录曲线")) +
                QStringLiteral("</h3>");
        for (size_t n = 0; n < traces.size(); ++n)
            html += QStringLiteral("<p><b>%1</b><br/><img src=\"%2\" width=\"640\"/></p>")
                        .arg(traces[n].name.toHtmlEscaped(), TraceName(n));
    }
    return html + QStringLiteral("</body></html>");
}
}  // namespace

bool WritePdfReport(const QString& path, const ReportHeader& header,
                    const std::vector<ReportRow>& rows, const std::vector<ReportFault>& faults,
                    QString* error, const std::vector<ReportTrace>& traces) {
    const QFileInfo target(path);
    if (!QFileInfo(target.absolutePath()).isWritable() ||
        (target.exists() && !target.isWritable())) {
        if (error) *error = Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "无法写入 %1")).arg(path);
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    printer.setDocName(QStringLiteral("ZEVIDO"));
    QTextDocument document;
    for (size_t n = 0; n < traces.size(); ++n)
        document.addResource(QTextDocument::ImageResource, QUrl(TraceName(n)), traces[n].image);
    document.setHtml(Document(header, rows, faults, traces));
    document.print(&printer);
    if (!QFileInfo::exists(path) || QFileInfo(path).size() == 0) {
        if (error) *error = Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "无法写入 %1")).arg(path);
        return false;
    }
    return true;
}

}  // namespace zevido
