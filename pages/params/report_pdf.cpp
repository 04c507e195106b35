#include "pages/params/report_pdf.h"

#include <QCoreApplication>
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

// The record's own words, in the interface language.
QString Tr(const char* text) {
    return QCoreApplication::translate("zevido::ReportPdf", text);
}

QString Heading(const char* text) {
    return QStringLiteral("<th>") + Tr(text) + QStringLiteral("</th>");
}

QString Document(const ReportHeader& h, const std::vector<ReportRow>& rows,
                 const std::vector<ReportFault>& faults, const std::vector<ReportWrite>& writes) {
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
    if (!writes.empty()) {
        html += QStringLiteral("<h3>") + Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "维护记录")) +
                QStringLiteral("</h3>") + table + QStringLiteral("<tr>") +
                Heading(QT_TRANSLATE_NOOP("zevido::ReportPdf", "时间")) +
                Heading(QT_TRANSLATE_NOOP("zevido::ReportPdf", "工程师")) +
                Heading(QT_TRANSLATE_NOOP("zevido::ReportPdf", "电脑")) +
                Heading(QT_TRANSLATE_NOOP("zevido::ReportPdf", "参数")) +
                Heading(QT_TRANSLATE_NOOP("zevido::ReportPdf", "原值")) +
                Heading(QT_TRANSLATE_NOOP("zevido::ReportPdf", "新值")) +
                Heading(QT_TRANSLATE_NOOP("zevido::ReportPdf", "来源")) + QStringLiteral("</tr>");
        for (const ReportWrite& w : writes)
            html += QStringLiteral("<tr>") + Cell(w.date) + Cell(w.engineer) + Cell(w.laptop) +
                    Cell(w.number) + Cell(w.oldValue) + Cell(w.newValue) + Cell(w.source) +
                    QStringLiteral("</tr>");
        html += QStringLiteral("</table>");
    }
    return html + QStringLiteral("</body></html>");
}
}  // namespace

bool WritePdfReport(const QString& path, const ReportHeader& header,
                    const std::vector<ReportRow>& rows, const std::vector<ReportFault>& faults,
                    QString* error, const std::vector<ReportWrite>& writes) {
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
    document.setHtml(Document(header, rows, faults, writes));
    document.print(&printer);
    if (!QFileInfo::exists(path) || QFileInfo(path).size() == 0) {
        if (error) *error = Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "无法写入 %1")).arg(path);
        return false;
    }
    return true;
}

}  // namespace zevido
