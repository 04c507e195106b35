// The PDF commissioning record as its pages read and render (pdftotext and
// pdfinfo of poppler-utils): the title block, every parameter under the
// list's headings on every page, "第 x 页，共 y 页", the fault records with
// their texts, the signatures; every table line one height, Chinese text and
// numbers on one baseline.

#include "pages/params/report_pdf.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>

namespace zevido {
namespace {

// A text as it reads, whatever code points name its glyphs: the PDF's text
// map names an ideograph that shares its glyph with a radical by the
// radical's code point (工 as ⼯, 门 as ⻔), which compatibility
// normalisation gives back for the Kangxi radicals; the simplified radicals
// have no such mapping, so those of the record's words are mapped here.
QString Readable(const QString& text) {
    static const QMap<QChar, QChar> kSimplifiedRadicals = {
        {QChar(0x2ED4), QChar(0x95E8)},  // 门
        {QChar(0x2EDA), QChar(0x9875)},  // 页
        {QChar(0x2ED3), QChar(0x957F)},  // 长
        {QChar(0x2ECB), QChar(0x8F66)},  // 车
        {QChar(0x2EC5), QChar(0x89C1)},  // 见
        {QChar(0x2EC9), QChar(0x8D1D)},  // 贝
        {QChar(0x2EE2), QChar(0x9A6C)},  // 马
    };
    QString readable = text.normalized(QString::NormalizationForm_KC);
    for (QChar& c : readable) c = kSimplifiedRadicals.value(c, c);
    return readable;
}

// What poppler reads from the file.
QString Output(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000)) return {};
    return Readable(QString::fromUtf8(p.readAllStandardOutput()));
}

struct Word {
    QString text;
    double xMin, yMin, xMax, yMax;
};

// The words of a page, with their boxes (pdftotext -bbox).
std::vector<Word> Words(const QString& path, int page) {
    const QString html =
        Output(QStringLiteral("pdftotext"),
               {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                QStringLiteral("-l"), QString::number(page), path, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)"
        "</word>"));
    std::vector<Word> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return words;
}

class PdfRecord : public ::testing::Test {
protected:
    void SetUp() override {
        path = folder.filePath(QStringLiteral("record.pdf"));
        // Texts in Chinese with numbers in them, some long enough to wrap.
        for (int n = 0; n < 255; ++n) {
            std::string text = n % 40 == 7
                                   ? "变频电梯模拟量速度给定时，起动时圆角时间（T0），双速梯时，"
                                     "1A接触器延迟吸合时间；再平层速度与检修速度的比例设定值"
                                   : "开门时间 " + std::to_string(n) + " 秒";
            rows.push_back({"F" + std::to_string(n), text, std::to_string(1000 + n)});
        }
        faults = std::vector<ReportFault>{{"0", "18", "1", "23-06-15 12:30", "自学习不能完成"},
                                          {"3", "2", "5", "23-06-16 08:15", "运行中门锁脱开"}};
    }
    bool Write() {
        QString error;
        const bool written = WritePdfReport(path, header, heading, rows, faults, &error);
        EXPECT_TRUE(written) << error.toStdString();
        return written;
    }
    int Pages() {
        const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                                  .match(Output(QStringLiteral("pdfinfo"), {path}));
        return pages.hasMatch() ? pages.captured(1).toInt() : 0;
    }
    QString Text(int page = 0) {
        QStringList args;
        if (page > 0)
            args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                 << QString::number(page);
        return Output(QStringLiteral("pdftotext"), args << path << QStringLiteral("-"));
    }

    QTemporaryDir folder;
    QString path;
    ReportHeader header{"DT-4711",          "N32-MB V3.02",   1,     "C",
                        "2026-12-24 10:30", "滨江花园 3号楼", "张工"};
    ReportRow heading{"编号", "说明", "参数"};
    std::vector<ReportRow> rows;
    std::optional<std::vector<ReportFault>> faults;
};

TEST_F(PdfRecord, HoldsTheTitleBlockEveryParameterTheFaultsWithTextsAndTheSignatures) {
    ASSERT_TRUE(Write());
    const QString text = Text();
    for (const char* expected :
         {"电梯参数调试记录", "滨江花园", "3号楼", "DT-4711", "N32-MB", "V3.02", "张工",
          "2026-12-24 10:30", "F0", "F254", "1254", "故障记录", "自学习不能完成", "运行中门锁脱开",
          "23-06-16 08:15", "调试人员签字", "使用单位签字"})
        EXPECT_TRUE(text.contains(Readable(QString::fromUtf8(expected)))) << expected;
}

TEST_F(PdfRecord, EveryPageCarriesItsNumberOfTheTotalAndTheTablesHeadings) {
    ASSERT_TRUE(Write());
    const int pages = Pages();
    ASSERT_GE(pages, 3) << "255 rows fill several pages";
    for (int page = 1; page <= pages; ++page) {
        const QString text = Text(page);
        EXPECT_TRUE(
            text.contains(Readable(QStringLiteral("第 %1 页，共 %2 页").arg(page).arg(pages))))
            << "page " << page;
        // Parameter rows are on every page but the last: under the headings.
        if (page < pages || text.contains(QStringLiteral("F254"))) {
            for (const char* column : {"编号", "参数", "说明"})
                EXPECT_TRUE(text.contains(Readable(QString::fromUtf8(column))))
                    << "page " << page << column;
        }
    }
    EXPECT_TRUE(Text(pages).contains(Readable(QStringLiteral("调试人员签字"))))
        << "the signatures close the record";
}

// Every word of a table line sits on the line's baseline (the boxes of one
// font end at the same depth), and single-line rows follow at one pitch.
TEST_F(PdfRecord, EachLineIsOneHeightAndItsTextAndNumbersShareTheBaseline) {
    ASSERT_TRUE(Write());
    int linesChecked = 0;
    std::vector<double> pitches;
    for (int page = 1; page <= 2; ++page) {
        const std::vector<Word> words = Words(path, page);
        std::vector<std::pair<int, double>> baselines;  // parameter number, baseline
        for (const Word& label : words) {
            if (!QRegularExpression(QStringLiteral("^F\\d+$")).match(label.text).hasMatch())
                continue;
            const int n = label.text.mid(1).toInt();
            // The words of its line: the value and the text.
            int onLine = 0;
            for (const Word& w : words) {
                if (std::abs(w.yMin - label.yMin) > 6 || &w == &label) continue;
                EXPECT_NEAR(w.yMax, label.yMax, 0.3)
                    << "page " << page << " " << label.text.toStdString() << " / "
                    << w.text.toStdString();
                ++onLine;
            }
            EXPECT_GE(onLine, 2) << label.text.toStdString();
            baselines.push_back({n, label.yMax});
            ++linesChecked;
        }
        // One pitch from a one-line row to the next (a wrapped row is
        // taller by whole lines).
        for (size_t i = 1; i < baselines.size(); ++i) {
            if (baselines[i].first != baselines[i - 1].first + 1) continue;
            if (baselines[i - 1].first % 40 == 7) continue;
            pitches.push_back(baselines[i].second - baselines[i - 1].second);
        }
    }
    ASSERT_GT(pitches.size(), 40u);
    for (double p : pitches) EXPECT_NEAR(p, pitches.front(), 0.3);
    EXPECT_GT(linesChecked, 40);
}

TEST_F(PdfRecord, FaultRecordsNotReadOrNoneAreSaidSo) {
    struct Case {
        const char* name;
        std::optional<std::vector<ReportFault>> faults;
        const char* said;
    };
    const Case cases[] = {
        {"not read", std::nullopt, "故障记录未读取"},
        {"none", std::vector<ReportFault>{}, "控制器中没有故障记录"},
    };
    for (const Case& c : cases) {
        faults = c.faults;
        ASSERT_TRUE(Write()) << c.name;
        EXPECT_TRUE(Text().contains(Readable(QString::fromUtf8(c.said)))) << c.name;
    }
}

TEST_F(PdfRecord, TheFaultTracesGoInWithTheirNamesAndPictures) {
    QImage picture(1280, 560, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const std::vector<ReportTrace> traces = {
        {QStringLiteral("32 运行中安全回路断 2026-12-24 03:12:45"), picture},
        {QStringLiteral("09 变频器故障 2026-12-24 04:00:01"), picture}};
    QString error;
    ASSERT_TRUE(WritePdfReport(path, header, heading, rows, faults, &error, {}, traces))
        << error.toStdString();
    const QString text = Text();
    EXPECT_TRUE(text.contains(Readable(QStringLiteral("故障记录曲线")))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("2026-12-24 03:12:45")));
    EXPECT_TRUE(text.contains(QStringLiteral("2026-12-24 04:00:01")));
    const QString images = Output(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    EXPECT_GE(images.count(QStringLiteral("image")), 2) << images.toStdString();
    // The signatures still close the record, after the pictures.
    EXPECT_TRUE(Text(Pages()).contains(Readable(QStringLiteral("调试人员签字"))));

    ASSERT_TRUE(Write());
    EXPECT_FALSE(Text().contains(Readable(QStringLiteral("故障记录曲线"))))
        << "without traces, no heading for them";
}

TEST(PdfReport, AFolderThatCannotBeWrittenSaysSo) {
    QString error;
    EXPECT_FALSE(WritePdfReport(QStringLiteral("/zevido-no-such-folder/record.pdf"), {}, {}, {},
                                std::nullopt, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("/zevido-no-such-folder/record.pdf")));
}

}  // namespace
}  // namespace zevido
