#include "ui/look.h"

#include <QAbstractItemView>
#include <QColor>
#include <QPalette>
#include <QPushButton>
#include <QStringList>

namespace zevido {

namespace {
const QStringList kCjkFallbacks = {
    QStringLiteral("SimSun"),
    QStringLiteral("Noto Sans CJK SC"),
    QStringLiteral("WenQuanYi Zen Hei"),
    QStringLiteral("Source Han Sans SC"),
};
constexpr int kCharWidth = 7;
constexpr int kCharHeight = 14;
}  // namespace

QFont DialogFont() {
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("宋体")} + kCjkFallbacks);
    font.setPointSize(10);
    return font;
}

QFont ShellDlgFont() {
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("MS Shell Dlg"), QStringLiteral("Tahoma"),
                                 QStringLiteral("DejaVu Sans")} +
                     kCjkFallbacks);
    font.setPointSize(8);
    return font;
}

void ApplyListBackground(QAbstractItemView* view) {
    QPalette palette = view->palette();
    palette.setColor(QPalette::Base, QColor(240, 247, 233));
    view->setPalette(palette);
}

int DluX(int units) {
    return (units * kCharWidth + 2) / 4;
}

int DluY(int units) {
    return (units * kCharHeight + 4) / 8;
}

QPushButton* PageButton(QWidget* parent, const QString& text, const char* name, int widthDlu,
                        int heightDlu) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(DluX(widthDlu), DluY(heightDlu));
    return button;
}

}  // namespace zevido
