#pragma once
// A lamp picked from the lamp sprite sheet (bitmap 139: 3 columns x 8 rows of
// 16 x 16 cells on magenta, which is transparent). Rows at y = 0, 16, 32, 48
// are the round lamps red, green, yellow, blue; y = 64..112 the square ones.
// Columns: 0 lit, 1 dark, 2 grey (no state). A new lamp shows lit red.

#include <QImage>
#include <QWidget>

namespace zevido {

class CLampCtrl : public QWidget {
    Q_OBJECT
public:
    explicit CLampCtrl(QWidget* parent = nullptr);

    // `row`: vertical pixel offset of the sprite row (0, 16, ... 112);
    // `column`: 0..2; `rowAdjust`: further vertical offset. Repaints at once.
    void SetLamp(int row, int column, int rowAdjust);
    int Row() const { return m_row; }
    int Column() const { return m_column; }

    QSize sizeHint() const override { return QSize(16, 16); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_sheet;
    int m_row = 0;
    int m_column = 0;
    int m_rowAdjust = 0;
};

}  // namespace zevido
