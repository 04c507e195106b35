#pragma once
// The call list of the status page: a report list that keeps a focused cell,
// the focused row (the list's current item) and the focused column (the
// display position of the last clicked column), and draws that cell as a
// sunken button-face cell. A click thus chooses both a floor and a call type.
// Clicks that hit no item (the blank area below the last row) are swallowed:
// no selection change, no Clicked().

#include <QTreeWidget>

namespace zevido {

class CCellListCtrl : public QTreeWidget {
    Q_OBJECT
public:
    explicit CCellListCtrl(QWidget* parent = nullptr);

    // Display position (place in the header's current order) of the last
    // clicked column; -1 before any click.
    int FocusedColumn() const { return m_focusedColumn; }

signals:
    // NM_CLICK: a left click that hit an item, after the selection and the
    // focused cell moved to it.
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void BringColumnIntoView(int logicalColumn);

    int m_focusedColumn = -1;
    bool m_swallowing = false;  // the press hit no item: the rest of the click goes too
};

}  // namespace zevido
