#pragma once
// A label that wraps its text and is never narrower than a least width; its
// least height is the text's height at that width. A plain wrapping label
// asks a layout for one line of height only, so a window at its least size
// cuts the other lines off; this one keeps them.

#include <QLabel>

namespace zevido {

class CWrapLabel : public QLabel {
    Q_OBJECT
public:
    // `leastWidth` in device-independent pixels.
    explicit CWrapLabel(int leastWidth, QWidget* parent = nullptr);

    // At least this high, however short the text (the room a template kept).
    void SetLeastHeight(int height);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

private:
    int m_leastWidth;
    int m_leastHeight = 0;
};

}  // namespace zevido
