/*
 * Paints one cell of a strip image, loaded once per widget, on a black ground; SetArrow stores the
 * code and repaints before it returns.
 */
#include "pages/monitor/arrow_ctrl.h"

#include <QPainter>

#include "ui/resources.h"

namespace zevido {

namespace {
constexpr int kCellWidth = 16;
constexpr int kCellHeight = 21;
constexpr int kLeftInset = 8;

QImage LoadStrip() {
    EnsureResources();
    return QImage(QStringLiteral(":/res/bitmap144.png")).convertToFormat(QImage::Format_RGB32);
}
}  // namespace

CArrowCtrl::CArrowCtrl(QWidget* parent) : QWidget(parent), m_strip(LoadStrip()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CArrowCtrl::SetArrow(int code) {
    m_code = code;
    repaint();
}

void CArrowCtrl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // A code past the strip (7) finds no cell and leaves the area black.
    const QRect source(m_code * kCellWidth, 0, kCellWidth, kCellHeight);
    if (!m_strip.rect().contains(source)) return;
    // Code 2, for example, copies from x = 32; the inset of 8 centres the cell in the 32 pixels of
    // sizeHint.
    painter.drawImage(QPoint(rect().left() + kLeftInset, rect().top()), m_strip, source);
}

}  // namespace zevido
