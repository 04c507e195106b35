#pragma once
// The compare view: the controller's parameter list beside another list of
// the same parameters (a snapshot from the history or a parameter file).
// Differing rows are marked; "只看不同" hides the equal ones; rows can be
// ticked, and "写入选中" writes only the ticked rows, each with the page's
// own write and read-back, with progress and Cancel, then says which of them
// the read-back confirmed. The import of a parameter file is this view with
// every differing row ticked.

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/params/param_compare.h"
#include "ui/ui_services.h"

class QCheckBox;
class QLabel;
class QTableWidget;

namespace zevido {

// A compare row with the names the page gives its parameter.
struct CompareEntry : CompareRow {
    QString label;  // "F12"
    QString text;
};

// The value as the page shows it (a display code row as its byte, say).
using CompareFormatter = std::function<QString(int number, uint16_t value)>;
// Writes one value as the page does, with its read-back: the value the
// controller reported afterwards, none when the read-back did not come.
using CompareWriter = std::function<std::optional<uint16_t>(int number, uint16_t value)>;

class CCompareDlg : public QDialog {
    Q_OBJECT
public:
    CCompareDlg(UiServices& ui, const QString& otherName, std::vector<CompareEntry> entries,
                CompareFormatter format, CompareWriter write, QWidget* parent = nullptr);

    const std::vector<CompareEntry>& Entries() const { return m_entries; }
    int DifferenceCount() const;
    // Rows hidden while "只看不同" is on.
    void SetOnlyDifferences(bool on);
    bool RowShown(int number) const;
    // Ticks only rows that differ; others cannot be written.
    void SetTicked(int number, bool ticked);
    void TickEveryDifference();
    // Asked once before the first write of each 写入选中 (the access check,
    // and the login where the controller is locked); false writes nothing.
    void SetWriteGate(std::function<bool()> granted) { m_granted = std::move(granted); }
    // "写入选中".
    void WriteTicked();

private:
    void Fill();
    int RowOf(int number) const;
    bool Ticked(int row) const;

    UiServices& m_ui;
    std::vector<CompareEntry> m_entries;
    CompareFormatter m_format;
    CompareWriter m_write;
    std::function<bool()> m_granted;
    QTableWidget* m_table;
    QCheckBox* m_onlyDifferences;
    QLabel* m_summary;
};

}  // namespace zevido
