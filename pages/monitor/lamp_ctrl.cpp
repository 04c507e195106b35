/*
 * Draws one 16 x 16 cell of a sprite sheet on a plain ground. The sheet is loaded and its magenta
 * cleared once per widget; SetLamp stores three numbers, from which paintEvent works out the
 * source rectangle.
 */
#include "pages/monitor/lamp_ctrl.h"

#include <QPainter>

#include "ui/resources.h"

namespace zevido {

namespace {
constexpr int kCell = 16;

// The sheet with its magenta background made transparent.
QImage LoadSheet() {
    EnsureResources();
    QImage sheet =
        QImage(QStringLiteral(":/res/bitmap139.png")).convertToFormat(QImage::Format_ARGB32);
    const QRgb key = qRgb(255, 0, 255);
    for (int y = 0; y < sheet.height(); ++y) {
        // The cast relies on the ARGB32 conversion above: one 32-bit QRgb per pixel.
        QRgb* line = reinterpret_cast<QRgb*>(sheet.scanLine(y));
        for (int x = 0; x < sheet.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (key & 0xFFFFFF)) line[x] = qRgba(0, 0, 0, 0);
    }
    return sheet;
}
}  // namespace

CLampCtrl::CLampCtrl(QWidget* parent) : QWidget(parent), m_sheet(LoadSheet()) {
    // The paint covers the whole client area: no background erase.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CLampCtrl::SetLamp(int row, int column, int rowAdjust) {
    m_row = row;
    m_column = column;
    m_rowAdjust = rowAdjust;
    repaint();
}

void CLampCtrl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect client = rect();
    painter.fillRect(client, palette().color(QPalette::Midlight));
    QRect target(client.topLeft(), QSize(kCell, kCell));
    // A widget under 16 pixels in either direction keeps the cell at its top left, clipped.
    if (client.width() > 15 && client.height() > 15) {
        target.moveTo(client.left() + (client.width() - kCell) / 2,
                      client.top() + (client.height() - kCell) / 2);
    }
    // The column counts cells, the row is already in pixels: column 2 with row 48 reads from (32,
    // 48).
    const QRect source(m_column * kCell, m_row + m_rowAdjust, kCell, kCell);
    painter.drawImage(target.topLeft(), m_sheet, source);
}

}  // namespace zevido
