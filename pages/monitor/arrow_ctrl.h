#pragma once
// The direction arrow of the status page, a cell of the arrow strip (bitmap
// 144: 7 cells of 16 x 21 on black). Codes 1 and 2 are red up and down, 5 and
// 6 green up and down; 0, 3 and 4 are blank, and 7 lies past the strip.

#include <QImage>
#include <QWidget>

namespace zevido {

class CArrowCtrl : public QWidget {
    Q_OBJECT
public:
    explicit CArrowCtrl(QWidget* parent = nullptr);

    // 0..7; repaints at once.
    void SetArrow(int code);
    int Arrow() const { return m_code; }

    QSize sizeHint() const override { return QSize(32, 21); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_strip;
    int m_code = 0;
};

}  // namespace zevido
