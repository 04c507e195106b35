/*
 * Checks the CSV text made from report rows and the file name proposed for a report. The CSV is
 * read back through a small parser instead of being compared byte for byte, so the tests state
 * what a reader of the file gets, not how the fields are quoted.
 */
#include "core/params/param_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zevido {
namespace {

// Splits CSV text the way a spreadsheet program reads it.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
    // Starts with one open line, so lines.back() is valid from the first character on.
    std::vector<std::vector<std::string>> lines(1);
    std::string field;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one. This test must come before the one for
            // the closing quote, or "" would end the field.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            lines.back().push_back(field);
            // Only an unquoted CRLF ends a line; one inside quotes, as in the F14 row, stays in
            // the field.
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            lines.back().push_back(field);
            field.clear();
            lines.emplace_back();
            ++i;
        } else {
            field += c;
        }
    }
    // The CRLF after the last row has opened a line that got no fields.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

TEST(CsvReport, ReadsBackAsTheRowsWithTheirChineseTexts) {
    const std::vector<ReportRow> rows = {
        {"F0", "开门时间", "3"},
        {"F12", "额定速度, m/s", "1000"},
        {"F13", "显示\"1\"层", "49"},
        {"F14", "两行\r\n说明", "0"},
    };
    const std::string csv = CsvReport(rows);
    ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF") << "spreadsheet programs need the mark for UTF-8";
    const auto lines = ParseCsv(csv.substr(3));
    ASSERT_EQ(lines.size(), rows.size() + 1);
    // The list's columns, in its order and with its headings.
    EXPECT_EQ(lines[0], (std::vector<std::string>{"编号", "参数", "说明"}));
    for (size_t i = 0; i < rows.size(); ++i) {
        // The struct holds number, text, value, but the file's columns are number, value, text.
        EXPECT_EQ(lines[i + 1],
                  (std::vector<std::string>{rows[i].number, rows[i].value, rows[i].text}))
            << i;
    }
}

TEST(CsvReport, AnEmptyListHasTheHeadingOnly) {
    EXPECT_EQ(ParseCsv(CsvReport({}).substr(3)).size(), 1u);
    // The headings are passed in the struct's order too, and come out with Value second.
    const auto english = ParseCsv(CsvReport({}, {"No.", "Description", "Value"}).substr(3));
    ASSERT_EQ(english.size(), 1u);
    EXPECT_EQ(english[0], (std::vector<std::string>{"No.", "Value", "Description"}));
}

TEST(ReportFileName, JoinsTheIdAndTheDayAndKeepsOnlyWhatAFileNameHolds) {
    struct Case {
        const char* base;
        const char* expected;
    };
    const Case cases[] = {
        {"DT-0001", "DT-0001_2026-12-24"},
        {"楼1号梯", "楼1号梯_2026-12-24"},
        {"A/B\\C:D*E?F\"G<H>I|J K", "A_B_C_D_E_F_G_H_I_J_K_2026-12-24"},
        {"tab\there", "tab_here_2026-12-24"},
        {"", "_2026-12-24"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReportFileName(c.base, "2026-12-24"), c.expected) << c.base;
}

}  // namespace
}  // namespace zevido
