/*
 * Sets fonts, list background, control sizes and column widths so that windows keep their designed
 * proportions on systems with other fonts or styles. Dialog units become pixels through two fixed
 * character metrics, and button sizes are built on that conversion. Both the button rule and the
 * column rule stay attached after the call: a filter object on the button and a signal connection
 * on the header recompute the size when a font, style or section width changes.
 */
#include "ui/look.h"

#include <QAbstractItemView>
#include <QColor>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>
#include <QPalette>
#include <QPushButton>
#include <QStringList>
#include <QStyle>

namespace zevido {

namespace {
// Built during static initialization, so neither font function may be called from another source
// file's static initializer.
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

// Changes only the Base role of a copy of the view's own palette, so its other colours stay as
// they were.
void ApplyListBackground(QAbstractItemView* view) {
    QPalette palette = view->palette();
    palette.setColor(QPalette::Base, QColor(240, 247, 233));
    view->setPalette(palette);
}

// Adding half the divisor before dividing rounds to the nearest pixel for units of zero or more:
// 50 units give (350 + 2) / 4 = 88, where plain division gives 87.
int DluX(int units) {
    return (units * kCharWidth + 2) / 4;
}

// Rounds the same way with 4 as half of 8: 14 units give (196 + 4) / 8 = 25.
int DluY(int units) {
    return (units * kCharHeight + 4) / 8;
}

namespace {
// The template's size, or what the style needs around the text where that
// is more; without the style's own least width (which the template's
// narrow buttons are below).
class TemplateSized : public QObject {
public:
    // The button becomes the parent, so it deletes this filter along with itself and nobody else
    // needs to keep the pointer.
    TemplateSized(QPushButton* button, QSize size) : QObject(button), m_size(size) {
        button->installEventFilter(this);
        Apply(button);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::FontChange:
            case QEvent::StyleChange:
                Apply(static_cast<QPushButton*>(watched));
                break;
            default:
                break;
        }
        // The event is passed on, so the button still handles the change itself.
        return QObject::eventFilter(watched, event);
    }

private:
    void Apply(QPushButton* button) const {
        const QStyle* style = button->style();
        const QFontMetrics fm(button->font());
        const int frame = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        QString text = button->text();
        // A single ampersand marks the shortcut letter and is not drawn, so it must not count
        // towards the width.
        text.remove(QLatin1Char('&'));
        const QSize need(fm.horizontalAdvance(text) +
                             style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) + frame,
                         fm.height() + frame + 2);
        // Width and height are compared separately: a template of 88 x 25 with a need of 96 x 20
        // gives 96 x 25.
        button->setFixedSize(m_size.expandedTo(need));
    }

    QSize m_size;
};
}  // namespace

// Sections are addressed by logical index, and the header must already have its columns, since the
// resize modes are set only for sections that exist now.
void KeepColumnsWhole(QAbstractItemView* view, QHeaderView* header, int roomColumn, int roomLeast) {
    for (int c = 0; c < header->count(); ++c)
        header->setSectionResizeMode(c, c == roomColumn ? QHeaderView::Stretch
                                                        : QHeaderView::ResizeToContents);
    // Captured by value because the connection below keeps this lambda after the function has
    // returned.
    const auto keep = [view, header, roomColumn, roomLeast] {
        int width = 2 * view->frameWidth();
        // Room for the scroll bar is reserved even while it is hidden, so its later appearance
        // does not cut a column.
        if (view->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            width += view->verticalScrollBar()->sizeHint().width();
        const int margin = 2 * view->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int c = 0; c < header->count(); ++c) {
            if (header->isSectionHidden(c)) continue;
            if (c != roomColumn) {
                width += header->sectionSize(c);
                continue;
            }
            // A stretched section is as wide as the room, not its texts.
            const QString heading =
                header->model() ? header->model()->headerData(c, Qt::Horizontal).toString() : QString();
            width += std::max(roomLeast, header->fontMetrics().horizontalAdvance(heading) + margin);
        }
        view->setMinimumWidth(width);
    };
    // With the view as context, the connection ends when the view is destroyed. The new minimum
    // may itself resize the stretched section and lead back here, but that section's size is not
    // in the sum, so the result settles.
    QObject::connect(header, &QHeaderView::sectionResized, view, keep);
    keep();
}

void KeepTemplateSize(QPushButton* button, int widthDlu, int heightDlu) {
    new TemplateSized(button, QSize(DluX(widthDlu), DluY(heightDlu)));
}

QPushButton* PageButton(QWidget* parent, const QString& text, const char* name, int widthDlu,
                        int heightDlu) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    KeepTemplateSize(button, widthDlu, heightDlu);
    return button;
}

}  // namespace zevido
