// Draws the program's bitmaps and icon as PNG files:
//   bitmap139.png  lamp sprite sheet, 48 x 128, 3 x 8 cells of 16 x 16 on magenta
//   bitmap144.png  arrow strip, 112 x 21, 7 cells of 16 x 21 on black
//   icon128.png    window icon, 64 x 64
//   icons/zevido_<N>.png  the same drawing at the sizes of the desktop's icon
//                  theme, N = 16, 22, 24, 32, 48, 64, 128, 256
//   zevido.ico     the program's icon on Windows: the same drawing at 16, 32,
//                  48, 64 and 256 pixels, each a PNG inside the ICO file
// Run: zevido-draw-bitmaps <output folder>. The PNGs are committed; run this
// again only when the drawings change.
//
// Sprites are drawn without antialiasing: magenta is the transparent colour,
// and a blended edge pixel would show as a pink fringe.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <cstdio>
#include <iterator>
#include <string>

namespace {

const QColor kMagenta(255, 0, 255);
const QColor kOutline(64, 64, 64);
// Sizes the hicolor icon theme holds for an application.
const int kThemeIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Lit (pure), dark (half intensity) and grey, per lamp colour.
struct LampColour {
    QColor lit;
    QColor dark;
};
const LampColour kLampColours[] = {
    {QColor(255, 0, 0), QColor(128, 0, 0)},
    {QColor(0, 255, 0), QColor(0, 128, 0)},
    {QColor(255, 255, 0), QColor(128, 128, 0)},
    {QColor(0, 0, 255), QColor(0, 0, 128)},
};
const QColor kGrey(128, 128, 128);

void DrawLamp(QPainter& p, int x, int y, const QColor& fill, bool round, bool lit) {
    p.setPen(kOutline);
    p.setBrush(fill);
    if (round) {
        p.drawEllipse(x + 1, y + 1, 13, 13);
    } else {
        p.drawRect(x + 1, y + 1, 13, 13);
    }
    if (lit) {
        // A small reflection, away from the centre pixel.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255));
        p.drawRect(x + 4, y + 4, 2, 2);
    }
}

QImage LampSheet() {
    QImage sheet(48, 128, QImage::Format_RGB32);
    sheet.fill(kMagenta);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int shape = 0; shape < 2; ++shape) {
        for (int c = 0; c < 4; ++c) {
            int y = (shape * 4 + c) * 16;
            bool round = shape == 0;
            DrawLamp(p, 0, y, kLampColours[c].lit, round, true);
            DrawLamp(p, 16, y, kLampColours[c].dark, round, false);
            DrawLamp(p, 32, y, kGrey, round, false);
        }
    }
    return sheet;
}

// An arrow in a 16 x 21 cell: head of 7 rows, shaft below it.
void DrawArrow(QPainter& p, int cell, const QColor& colour, bool up) {
    int x = cell * 16;
    QPolygon head;
    QRect shaft;
    if (up) {
        head << QPoint(x + 8, 2) << QPoint(x + 15, 9) << QPoint(x + 1, 9);
        shaft = QRect(x + 5, 9, 6, 10);
    } else {
        head << QPoint(x + 8, 18) << QPoint(x + 15, 11) << QPoint(x + 1, 11);
        shaft = QRect(x + 5, 2, 6, 10);
    }
    p.setPen(colour);
    p.setBrush(colour);
    p.drawPolygon(head);
    p.fillRect(shaft, colour);
}

QImage ArrowStrip() {
    QImage strip(112, 21, QImage::Format_RGB32);
    strip.fill(Qt::black);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing, false);
    DrawArrow(p, 1, QColor(255, 0, 0), true);
    DrawArrow(p, 2, QColor(255, 0, 0), false);
    DrawArrow(p, 5, QColor(0, 255, 0), true);
    DrawArrow(p, 6, QColor(0, 255, 0), false);
    return strip;
}

// A car in its shaft with the two direction arrows, drawn on a 64 x 64 grid
// and scaled, so that every size shows the same picture.
QImage Icon(int size) {
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(size / 64.0, size / 64.0);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
    p.fillPath(frame, QColor(34, 78, 140));
    p.setPen(QPen(QColor(200, 214, 232), 2));
    p.setBrush(QColor(236, 242, 248));
    p.drawRect(QRectF(10, 12, 26, 40));
    p.setPen(QPen(QColor(120, 140, 165), 2));
    p.drawLine(QPointF(23, 13), QPointF(23, 51));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 210, 90));
    p.drawPolygon(QPolygonF() << QPointF(49, 12) << QPointF(58, 26) << QPointF(40, 26));
    p.setBrush(QColor(235, 70, 60));
    p.drawPolygon(QPolygonF() << QPointF(49, 52) << QPointF(58, 38) << QPointF(40, 38));
    return icon;
}

bool Save(const QImage& image, const QString& folder, const char* name) {
    QString path = folder + QLatin1Char('/') + QLatin1String(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

void PutLe(QByteArray& out, quint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.append(static_cast<char>((value >> (8 * i)) & 0xff));
}

// An ICO file: its directory, then one PNG per size (a width or height of
// 256 is written as 0).
bool SaveIco(const QString& folder, const char* name) {
    const int sizes[] = {16, 32, 48, 64, 256};
    const int count = static_cast<int>(std::size(sizes));
    QByteArray directory;
    QByteArray images;
    PutLe(directory, 0, 2);
    PutLe(directory, 1, 2);  // an icon, not a cursor
    PutLe(directory, count, 2);
    for (int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!Icon(size).save(&buffer, "PNG")) return false;
        directory.append(static_cast<char>(size & 0xff));
        directory.append(static_cast<char>(size & 0xff));
        PutLe(directory, 0, 2);   // no palette, reserved
        PutLe(directory, 1, 2);   // planes
        PutLe(directory, 32, 2);  // bits per pixel
        PutLe(directory, static_cast<quint32>(png.size()), 4);
        PutLe(directory, static_cast<quint32>(6 + 16 * count + images.size()), 4);
        images.append(png);
    }
    QFile file(folder + QLatin1Char('/') + QLatin1String(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(directory + images) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir(folder).mkpath(QStringLiteral("icons"))) {
        std::fprintf(stderr, "cannot make %s/icons\n", argv[1]);
        return 1;
    }
    bool ok = Save(LampSheet().convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither),
                   folder, "bitmap139.png");
    ok = Save(ArrowStrip().convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither), folder,
              "bitmap144.png") &&
         ok;
    ok = Save(Icon(64), folder, "icon128.png") && ok;
    for (int size : kThemeIconSizes) {
        const std::string name = "icons/zevido_" + std::to_string(size) + ".png";
        ok = Save(Icon(size), folder, name.c_str()) && ok;
    }
    ok = SaveIco(folder, "zevido.ico") && ok;
    return ok ? 0 : 1;
}
