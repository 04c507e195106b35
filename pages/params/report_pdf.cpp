/*
 * Writes the commissioning record as an A4 PDF with header block, parameter table, faults, trace
 * pictures, writes and signature lines. WritePdfReport runs Compose twice over the same data: once
 * with a Composer that has no painter, to learn the page count, and once with a painter, to draw
 * with that count in the foot. Composer keeps a vertical position that each element moves down by
 * its own height, and NewPage resets it. Both runs must therefore measure and advance alike, and
 * only the drawing may depend on the painter. Lines does the wrapping and baseline placement
 * beneath it all.
 */
#include "pages/params/report_pdf.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <algorithm>
#include <functional>

namespace zevido {

namespace {

// Points: the writer runs at 72 units an inch.
constexpr int kResolution = 72;
// In millimetres, unlike the padding, gap and font sizes below, which are points. On A4, 210 mm
// wide, it leaves 180 mm, about 510 points.
constexpr qreal kMarginMm = 15;
constexpr qreal kCellPad = 2;
constexpr qreal kGap = 10;
constexpr qreal kBodyPt = 9;
constexpr qreal kTitlePt = 16;
constexpr qreal kSectionPt = 11;

const QColor kRule(120, 120, 120);
const QColor kHeadingFill(225, 225, 225);
const QColor kStripe(245, 245, 245);

// The record's own words, in the interface language.
QString Tr(const char* text) {
    // The context must be the same as in the QT_TRANSLATE_NOOP marks around the texts, or the
    // translation is not found and the source text is shown.
    return QCoreApplication::translate("zevido::ReportPdf", text);
}

// Takes the report's std::string fields as UTF-8.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// One family for Latin and Chinese where the system has one, so that a line
// needs no fallback; the baseline rule below holds either way.
QFont RecordFont(qreal points, bool bold = false) {
    QFont font;
    font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Source Han Sans SC"),
                      QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Microsoft YaHei"),
                      QStringLiteral("SimSun"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(points);
    font.setBold(bold);
    // Without the font's contextual forms: a digit after a letter ("F0",
    // "V3.02") would be a glyph the PDF's text map does not name, and the
    // record could not be searched or copied.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// The lines of one text in one font, wrapped to a width and set on a fixed
// pitch: every line `step` below the one before, its baseline `ascent` below
// its top, whatever fonts its characters came from.
class Lines {
public:
    Lines(const QString& text, const QFont& font, qreal width, QPaintDevice* device)
        : m_layout(text, font, device) {
        QTextOption option(Qt::AlignLeft);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        m_layout.setTextOption(option);
        m_layout.beginLayout();
        // A line takes up its text only when its width is set, so this must happen before the next
        // createLine. The loop ends when no text is left.
        for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine())
            line.setLineWidth(width);
        m_layout.endLayout();
    }
    // An empty text still counts as one line, so a row of empty cells keeps its height.
    int Count() const { return std::max(1, m_layout.lineCount()); }
    // Draws the lines with the first baseline at `baseline`.
    void Draw(QPainter& painter, qreal left, qreal width, qreal baseline, qreal step,
              Qt::Alignment align) {
        for (int i = 0; i < m_layout.lineCount(); ++i) {
            QTextLine line = m_layout.lineAt(i);
            // The layout itself is left-aligned, so the shift is worked out here: a text 40 wide
            // in a width of 100 starts at 60 when right-aligned and at 30 when centred.
            qreal x = 0;
            if (align & Qt::AlignRight) x = width - line.naturalTextWidth();
            if (align & Qt::AlignHCenter) x = (width - line.naturalTextWidth()) / 2;
            // A line is positioned by its top, so its own ascent is taken off. With baseline 20,
            // step 14 and ascent 10, the second line has its top at 24 and its baseline at 34.
            line.setPosition(QPointF(x, baseline + i * step - line.ascent()));
        }
        m_layout.draw(&painter, QPointF(left, 0));
    }

private:
    QTextLayout m_layout;
};

// One table column. The width is in points and includes the padding on both sides; the text gets 2
// * kCellPad less.
struct Column {
    qreal width;
    Qt::Alignment align;
};

// Lays the record out page by page. Run once without painting to count the
// pages, then again to paint: both runs break the pages at the same rows.
class Composer {
public:
    // A null painter makes this the counting run, where `pages` is not used. The writer and the
    // header are held by reference and must outlive the composer. The writer's resolution and page
    // layout must be set before, as the page size and the font metrics are taken from it here.
    Composer(QPdfWriter& writer, QPainter* painter, int pages, const ReportHeader& header)
        : m_writer(writer),
          m_painter(painter),
          m_pages(pages),
          m_header(header),
          m_body(RecordFont(kBodyPt)),
          m_bold(RecordFont(kBodyPt, true)) {
        const QRectF page = writer.pageLayout().paintRectPoints();
        // The pitch of every table line: the tallest a mixed line can be.
        const Metrics body = MetricsOf(m_body);
        m_ascent = body.ascent;
        m_step = body.step;
        m_width = page.width();
        // Worked up from the bottom edge: on a page 757 high with a pitch of 14, the foot starts
        // at 741 and the content ends at 731.
        m_footerTop = page.height() - m_step - kCellPad;
        m_bottom = m_footerTop - kGap;
    }

    // The number of the page being laid out, which is the total once Compose has finished.
    int Pages() const { return m_page; }

    // Takes the height of one line whatever the text, so the title has to fit the page width.
    void Title(const QString& text) {
        const QFont font = RecordFont(kTitlePt, true);
        const Metrics m = MetricsOf(font);
        if (m_painter) {
            Lines lines(text, font, m_width, &m_writer);
            m_painter->setPen(Qt::black);
            lines.Draw(*m_painter, 0, m_width, m_y + m.ascent, m.step, Qt::AlignHCenter);
        }
        m_y += m.step + kGap;
    }

    void Section(const QString& text) {
        const QFont font = RecordFont(kSectionPt, true);
        const Metrics m = MetricsOf(font);
        // Asks for room for the section title and two one-line rows, so that it does not stand
        // alone at the foot of a page. Table and Note rely on this: neither checks the room for
        // its first row.
        if (m_y + m.step + 2 * (m_step + 2 * kCellPad) > m_bottom) NewPage();
        if (m_painter) {
            Lines lines(text, font, m_width, &m_writer);
            m_painter->setPen(Qt::black);
            lines.Draw(*m_painter, 0, m_width, m_y + m.ascent, m.step, Qt::AlignLeft);
        }
        m_y += m.step + kCellPad;
    }

    // An unruled row over the full width. It makes no page break of its own; the room reserved by
    // Section covers a note of up to two lines.
    void Note(const QString& text) {
        Row({{m_width, Qt::AlignLeft}}, {text}, m_body, QColor(), false);
        m_y += kGap;
    }

    // A table: `heading` on every page it runs over, then its rows.
    void Table(const std::vector<Column>& columns, const QStringList& heading,
               const std::vector<QStringList>& rows) {
        const auto head = [&] { Row(columns, heading, m_bold, kHeadingFill, true); };
        head();
        for (size_t r = 0; r < rows.size(); ++r) {
            // Measured in the same font that Row draws with, so the break falls where the row
            // would really end. A row moves to the next page whole and is not split.
            if (m_y + Height(columns, rows[r], m_body) > m_bottom) {
                NewPage();
                head();
            }
            // Shading goes by the row's index in the table, not its place on the page, so the
            // alternation carries on across a page break.
            Row(columns, rows[r], m_body, r % 2 == 1 ? kStripe : QColor(), true);
        }
        m_y += kGap;
    }

    // Label and value pairs, two to a line, in a ruled block.
    void Block(const std::vector<std::pair<QString, QString>>& fields) {
        // Labels take 16% and values 34% of the width, so two pairs fill the line. Block does not
        // check for the end of the page; Compose uses it directly under the title on the first
        // page.
        const qreal label = m_width * 0.16;
        const qreal value = m_width / 2 - label;
        const std::vector<Column> columns = {{label, Qt::AlignLeft},
                                             {value, Qt::AlignLeft},
                                             {label, Qt::AlignLeft},
                                             {value, Qt::AlignLeft}};
        for (size_t i = 0; i < fields.size(); i += 2) {
            QStringList cells = {fields[i].first, fields[i].second};
            // With an odd number of fields the last line gets two empty cells, since RowWithLabels
            // needs a cell for every column.
            cells << (i + 1 < fields.size() ? fields[i + 1].first : QString())
                  << (i + 1 < fields.size() ? fields[i + 1].second : QString());
            RowWithLabels(columns, cells);
        }
        m_y += kGap;
    }

    // A picture on the page's width under its caption, kept together on one
    // page.
    void Picture(const QString& caption, const QImage& image) {
        // Keeps the picture's proportions: 1600 by 800 pixels on a width of 510 becomes 255 high.
        // An image without width counts as height 0, which avoids dividing by zero and leaves just
        // the caption.
        const qreal height =
            image.width() > 0 ? m_width * image.height() / image.width() : 0;
        if (m_y + m_step + kCellPad + height > m_bottom) NewPage();
        if (m_painter) {
            m_painter->setPen(Qt::black);
            Text(caption, m_bold, 0, m_width, m_y + m_ascent, Qt::AlignLeft);
        }
        m_y += m_step + kCellPad;
        if (m_painter && height > 0)
            m_painter->drawImage(QRectF(0, m_y, m_width, height), image);
        m_y += height + kGap;
    }

    // The signatures and their dates, kept together on one page.
    void Signatures(const QStringList& who) {
        // Two and a half lines leave space to sign by hand above each rule.
        const qreal line = m_step * 2.5;
        // Must add up to what the loop below advances. With a pitch of 14 and two signers it is
        // (35 + 10) * 2 + 10 = 100, the same as the first gap plus two turns of 45.
        const qreal height = (line + kGap) * who.size() + kGap;
        if (m_y + height > m_bottom) NewPage();
        m_y += kGap;
        const QString date = Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "日期："));
        for (const QString& signer : who) {
            m_y += line;
            if (m_painter) {
                m_painter->setPen(QPen(Qt::black, 0.6));
                // Across the page: the signer's label up to 30%, the signature rule to just before
                // 62%, the date label to 72%, and the date rule to the right edge.
                const qreal dateAt = m_width * 0.62;
                Text(signer, m_bold, 0, m_width * 0.3, m_y - kCellPad, Qt::AlignLeft);
                m_painter->drawLine(QPointF(m_width * 0.3, m_y), QPointF(dateAt - kGap, m_y));
                Text(date, m_bold, dateAt, m_width * 0.1, m_y - kCellPad, Qt::AlignLeft);
                m_painter->drawLine(QPointF(dateAt + m_width * 0.1, m_y), QPointF(m_width, m_y));
            }
            m_y += kGap;
        }
    }

    // Drawn when a page is finished: by NewPage for each page that is left, and by Compose for the
    // last one. It sits below m_bottom and does not move m_y.
    void Footer() {
        if (!m_painter) return;
        const qreal baseline = m_footerTop + kCellPad + m_ascent;
        m_painter->setPen(QPen(kRule, 0.5));
        m_painter->drawLine(QPointF(0, m_footerTop), QPointF(m_width, m_footerTop));
        m_painter->setPen(Qt::black);
        QString left = Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "电梯参数调试记录"));
        if (!m_header.elevatorId.empty()) left += QStringLiteral("  ") + Q(m_header.elevatorId);
        Text(left, m_body, 0, m_width * 0.7, baseline, Qt::AlignLeft);
        Text(Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "第 %1 页，共 %2 页"))
                 .arg(m_page)
                 .arg(m_pages),
             m_body, m_width * 0.5, m_width * 0.5, baseline, Qt::AlignRight);
    }

    void NewPage() {
        // The foot comes first, while the painter is still on the old page and m_page still holds
        // its number.
        Footer();
        if (m_painter) m_writer.newPage();
        // Counted without a painter too; this is how the first run finds the number of pages.
        ++m_page;
        m_y = 0;
    }

private:
    struct Metrics {
        qreal ascent;
        qreal step;
    };
    // The ascent and the pitch of a line of Latin and Chinese together.
    Metrics MetricsOf(const QFont& font) const {
        // Latin, a digit and two ideographs.
        QTextLayout sample(QStringLiteral("Ag0\u6C49\u5B57"), font, &m_writer);
        sample.beginLayout();
        QTextLine line = sample.createLine();
        sample.endLayout();
        const QFontMetricsF fm(font, &m_writer);
        // The sample line carries the metrics of the fonts really used for both scripts, and the
        // font's own metrics are a lower limit. The extra point keeps neighbouring lines apart.
        return {std::max(line.ascent(), fm.ascent()),
                std::max(line.height(), fm.lineSpacing()) + 1};
    }

    // Needs a painter, so callers test m_painter first. The pitch is that of body text, which is
    // why Title and Section, with larger fonts, use Lines directly.
    void Text(const QString& text, const QFont& font, qreal left, qreal width, qreal baseline,
              Qt::Alignment align) {
        Lines lines(text, font, width, &m_writer);
        lines.Draw(*m_painter, left, width, baseline, m_step, align);
    }

    // The cell with the most lines sets the height of the row: cells of one and three lines at a
    // pitch of 14 give 3 * 14 + 4 = 46. It measures on the writer, not the painter, so both runs
    // get the same result.
    qreal Height(const std::vector<Column>& columns, const QStringList& cells,
                 const QFont& font) const {
        int lines = 1;
        for (size_t c = 0; c < columns.size() && c < size_t(cells.size()); ++c)
            lines = std::max(
                lines,
                Lines(cells[int(c)], font, columns[c].width - 2 * kCellPad, &m_writer).Count());
        return lines * m_step + 2 * kCellPad;
    }

    // `fill` invalid: no background.
    void Row(const std::vector<Column>& columns, const QStringList& cells, const QFont& font,
             const QColor& fill, bool ruled) {
        const qreal height = Height(columns, cells, font);
        if (m_painter) {
            const QRectF row(0, m_y, m_width, height);
            if (fill.isValid()) m_painter->fillRect(row, fill);
            m_painter->setPen(Qt::black);
            // One baseline for the whole line: numbers, values and texts.
            const qreal baseline = m_y + kCellPad + m_ascent;
            qreal x = 0;
            for (size_t c = 0; c < columns.size() && c < size_t(cells.size()); ++c) {
                Text(cells[int(c)], font, x + kCellPad, columns[c].width - 2 * kCellPad, baseline,
                     columns[c].align);
                x += columns[c].width;
            }
            if (ruled) {
                m_painter->setPen(QPen(kRule, 0.5));
                m_painter->drawRect(row);
                x = 0;
                // Only the lines between columns; the rectangle has already drawn the outer edges.
                for (size_t c = 0; c + 1 < columns.size(); ++c) {
                    x += columns[c].width;
                    m_painter->drawLine(QPointF(x, m_y), QPointF(x, m_y + height));
                }
            }
        }
        // Outside the painter test, as in every element here: the counting run must move down by
        // the same amount, or the pages would break at other rows.
        m_y += height;
    }

    // A block line: labels bold on grey, values plain.
    void RowWithLabels(const std::vector<Column>& columns, const QStringList& cells) {
        // Expects one cell for each column, because the loop below does not check the number of
        // cells as Row does.
        const qreal height = Height(columns, cells, m_body);
        if (m_painter) {
            const qreal baseline = m_y + kCellPad + m_ascent;
            qreal x = 0;
            for (size_t c = 0; c < columns.size(); ++c) {
                const QRectF cell(x, m_y, columns[c].width, height);
                const bool label = c % 2 == 0;
                if (label) m_painter->fillRect(cell, kHeadingFill);
                m_painter->setPen(Qt::black);
                Text(cells[int(c)], label ? m_bold : m_body, x + kCellPad,
                     columns[c].width - 2 * kCellPad, baseline, Qt::AlignLeft);
                // The frame follows the fill, which would otherwise paint over the border shared
                // with the cell to the left.
                m_painter->setPen(QPen(kRule, 0.5));
                m_painter->drawRect(cell);
                x += columns[c].width;
            }
        }
        m_y += height;
    }

    QPdfWriter& m_writer;
    // Null in the counting run.
    QPainter* m_painter;
    int m_pages;
    const ReportHeader& m_header;
    QFont m_body, m_bold;
    qreal m_width = 0;
    qreal m_footerTop = 0;
    qreal m_bottom = 0;  // where the content of a page ends, above the foot
    qreal m_ascent = 0;
    qreal m_step = 0;
    // Top of the next element, measured from the top of the printable area of the current page.
    qreal m_y = 0;
    int m_page = 1;
};

// Sets the order and the contents of the record. It runs once to count and once to paint and must
// get the same data both times, or the total in the foot would not match the pages. `width` is the
// printable width from which the column widths are derived.
void Compose(Composer& record, const ReportHeader& h, const ReportRow& heading,
             const std::vector<ReportRow>& rows,
             const std::optional<std::vector<ReportFault>>& faults,
             const std::vector<ReportWrite>& writes, const std::vector<ReportTrace>& traces,
             qreal width) {
    const auto orDash = [](const std::string& text) {
        return text.empty() ? QStringLiteral("—") : Q(text);
    };
    record.Title(Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "电梯参数调试记录")));
    record.Block({
        {Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "工程名称")), orDash(h.site)},
        {Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "电梯编号")), orDash(h.elevatorId)},
        {Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "程序名称")), orDash(h.programName)},
        {Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "主板类型")), QString::number(h.boardType)},
        {Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "参数组")), orDash(h.setName)},
        {Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "参数个数")), QString::number(rows.size())},
        {Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "日期")), orDash(h.date)},
        {Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "调试人员")), orDash(h.engineer)},
    });

    record.Section(Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "参数")));
    std::vector<QStringList> cells;
    for (const ReportRow& row : rows) cells.push_back({Q(row.number), Q(row.value), Q(row.text)});
    // The text column takes what the other two leave: on 510 points, 51 for the number, 81.6 for
    // the value and 377.4 for the text.
    const qreal number = width * 0.1;
    const qreal value = width * 0.16;
    record.Table(
        {{number, Qt::AlignLeft}, {value, Qt::AlignRight}, {width - number - value, Qt::AlignLeft}},
        {Q(heading.number), Q(heading.value), Q(heading.text)}, cells);

    record.Section(Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "故障记录")));
    // Not read and read but empty are different statements in a signed record: no value says that
    // the fault page was not read, an empty list that the controller had no faults.
    if (!faults) {
        record.Note(Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf",
                                         "故障记录未读取：导出前请先打开“故障代码”页。")));
    } else if (faults->empty()) {
        record.Note(Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "控制器中没有故障记录。")));
    } else {
        std::vector<QStringList> faultCells;
        for (const ReportFault& f : *faults)
            faultCells.push_back({Q(f.index), Q(f.code), orDash(f.text), Q(f.floor), Q(f.time)});
        // Three narrow columns and the time use 47% of the width, and the description gets the
        // other 53%.
        const qreal narrow = width * 0.09;
        const qreal time = width * 0.2;
        record.Table({{narrow, Qt::AlignRight},
                      {narrow, Qt::AlignRight},
                      {width - 3 * narrow - time, Qt::AlignLeft},
                      {narrow, Qt::AlignRight},
                      {time, Qt::AlignLeft}},
                     {Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "序号")),
                      Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "故障码")),
                      Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "说明")),
                      Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "楼层")),
                      Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "时间"))},
                     faultCells);
    }
    // Traces and writes get a section only when there are some, while the fault section above
    // appears in every record.
    if (!traces.empty()) {
        record.Section(Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "故障记录曲线")));
        for (const ReportTrace& trace : traces) record.Picture(trace.name, trace.image);
    }
    if (!writes.empty()) {
        record.Section(Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "维护记录")));
        std::vector<QStringList> writeCells;
        for (const ReportWrite& w : writes)
            writeCells.push_back({Q(w.date), Q(w.engineer), Q(w.laptop), Q(w.number),
                                  Q(w.oldValue), Q(w.newValue), Q(w.source)});
        // The fixed columns add up to 20 + 2 * 16 + 3 * 10 = 82%, leaving 18% for the source.
        const qreal date = width * 0.2;
        const qreal name = width * 0.16;
        const qreal narrow = width * 0.1;
        record.Table({{date, Qt::AlignLeft},
                      {name, Qt::AlignLeft},
                      {name, Qt::AlignLeft},
                      {narrow, Qt::AlignLeft},
                      {narrow, Qt::AlignRight},
                      {narrow, Qt::AlignRight},
                      {width - date - 2 * name - 3 * narrow, Qt::AlignLeft}},
                     {Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "时间")),
                      Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "工程师")),
                      Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "电脑")),
                      Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "参数")),
                      Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "原值")),
                      Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "新值")),
                      Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "来源"))},
                     writeCells);
    }
    record.Signatures({Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "调试人员签字：")),
                       Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "使用单位签字："))});
    // No NewPage follows the last page, so its foot has to be drawn here.
    record.Footer();
}

}  // namespace

// Returns false when the file cannot be written and puts a message with the path in `error`, which
// may be null. No faults value means they were not read; empty writes or traces leave out their
// sections.
bool WritePdfReport(const QString& path, const ReportHeader& header, const ReportRow& heading,
                    const std::vector<ReportRow>& rows,
                    const std::optional<std::vector<ReportFault>>& faults, QString* error,
                    const std::vector<ReportWrite>& writes,
                    const std::vector<ReportTrace>& traces) {
    const QString unwritable = Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "无法写入 %1")).arg(path);
    const QFileInfo target(path);
    // Tested before any layout work, for a folder that is missing or read-only as well as for an
    // existing file that is write-protected.
    if (!QFileInfo(target.absolutePath()).isWritable() ||
        (target.exists() && !target.isWritable())) {
        if (error) *error = unwritable;
        return false;
    }
    QPdfWriter writer(path);
    // At 72 units an inch one painter unit is one point, so sizes from paintRectPoints and the
    // font metrics can be used as drawing coordinates without scaling.
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                     QPageLayout::Millimeter));
    writer.setTitle(Tr(QT_TRANSLATE_NOOP("zevido::ReportPdf", "电梯参数调试记录")));
    writer.setCreator(QStringLiteral("ZEVIDO"));
    // The same rectangle Composer takes its width from, so the columns add up to exactly the width
    // of a row's frame.
    const qreal width = writer.pageLayout().paintRectPoints().width();

    // First the pages are counted, then painted with "第 x 页，共 y 页".
    Composer count(writer, nullptr, 0, header);
    Compose(count, header, heading, rows, faults, writes, traces, width);
    QPainter painter;
    if (!painter.begin(&writer)) {
        if (error) *error = unwritable;
        return false;
    }
    Composer paint(writer, &painter, count.Pages(), header);
    Compose(paint, header, heading, rows, faults, writes, traces, width);
    // The document is completed here, so the file can be checked only afterwards. A missing or
    // empty file is then reported as a failure even though painting had begun.
    painter.end();
    if (!QFileInfo::exists(path) || QFileInfo(path).size() == 0) {
        if (error) *error = unwritable;
        return false;
    }
    return true;
}

}  // namespace zevido
