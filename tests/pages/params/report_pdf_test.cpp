#include "pages/params/report_pdf.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace zevido {
namespace {

QString Output(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(PdfReport, HoldsTheIdentityEveryParameterAndTheFaults) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("record.pdf"));
    const ReportHeader header{"E-4711", "NV3000", 1, "C", "2026-12-24 10:30"};
    std::vector<ReportRow> rows;
    for (int n = 0; n < 255; ++n)
        rows.push_back({"F" + std::to_string(n), "开门时间", std::to_string(1000 + n)});
    const std::vector<ReportFault> faults = {{"1", "18", "5", "23-06-15 12:30"}};
    QString error;
    ASSERT_TRUE(WritePdfReport(path, header, rows, faults, &error)) << error.toStdString();

    const QString info = Output(QStringLiteral("pdfinfo"), {path});
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    ASSERT_TRUE(pages.hasMatch()) << info.toStdString();
    EXPECT_GE(pages.captured(1).toInt(), 2) << "255 rows do not fit one page";

    const QString text = Output(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("E-4711"))) << text.left(300).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("NV3000")));
    EXPECT_TRUE(text.contains(QStringLiteral("F254")));
    EXPECT_TRUE(text.contains(QStringLiteral("1254")));
    EXPECT_TRUE(text.contains(QStringLiteral("23-06-15 12:30")));
}

TEST(PdfReport, TheFaultTracesGoInWithTheirNames) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("record.pdf"));
    QImage picture(1280, 560, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const std::vector<ReportTrace> traces = {
        {QStringLiteral("32 运行中安全回路断 2026-12-24 03:12:45"), picture},
        {QStringLiteral("09 变频器故障 2026-12-24 04:00:01"), picture}};
    QString error;
    ASSERT_TRUE(WritePdfReport(path, {"E-4711", "NV3000", 1, "C", "2026-12-24 10:30"}, {}, {},
                               &error, traces))
        << error.toStdString();
    const QString text = Output(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("故障记录曲线"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("2026-12-24 03:12:45")));
    EXPECT_TRUE(text.contains(QStringLiteral("2026-12-24 04:00:01")));
    const QString images = Output(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    EXPECT_GE(images.count(QStringLiteral("image")), 2) << images.toStdString();

    const QString plain = folder.filePath(QStringLiteral("plain.pdf"));
    ASSERT_TRUE(WritePdfReport(plain, {}, {}, {}, &error));
    EXPECT_FALSE(Output(QStringLiteral("pdftotext"), {plain, QStringLiteral("-")})
                     .contains(QStringLiteral("故障记录曲线")))
        << "without traces, no heading for them";
}

TEST(PdfReport, AFolderThatCannotBeWrittenSaysSo) {
    QString error;
    EXPECT_FALSE(
        WritePdfReport(QStringLiteral("/zevido-no-such-folder/record.pdf"), {}, {}, {}, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("/zevido-no-such-folder/record.pdf")));
}

}  // namespace
}  // namespace zevido
