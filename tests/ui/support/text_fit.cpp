/*
 * Measures the texts of a window's visible widgets against the room the style leaves them, and
 * returns a line of words for each shortfall. CutTexts makes a Finder for the one call; its Run
 * hands each widget to the check for its class. The checks share m_window, which all paths and
 * coordinates are relative to, and m_found, which they append to. Typically a check takes the
 * drawn text from Plain, asks Inside whether the widget lies within its holders, works out the
 * need from font metrics and reports through Cut. The widgets themselves are only read.
 */
#include "tests/ui/support/text_fit.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>

namespace zevido::test {

namespace {

// At most this many cut cells are told per list; the rest are counted.
constexpr int kCellsTold = 5;

// Where a widget is: the object names (or classes) from the window down.
QString PathOf(const QWidget* widget, const QWidget* window) {
    QStringList names;
    // Unnamed widgets and Qt's own "qt_" helpers are left out, so a label "hint" in an unnamed
    // frame in a group "port" of the window "setup" reads "setup/port/hint".
    for (const QWidget* w = widget; w && w != window; w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            names.prepend(w->objectName());
    }
    // With no name on the way, or for the window itself, the class stands in: "setup/QLabel".
    if (names.isEmpty()) names << QString::fromLatin1(widget->metaObject()->className());
    return window->objectName() + QLatin1Char('/') + names.join(QLatin1Char('/'));
}

// Keeps a finding on one line and short: a text of 61 characters becomes its first 57 and three
// dots, 60 in all.
QString Shown(const QString& text) {
    QString one = text;
    one.replace(QLatin1Char('\n'), QStringLiteral("⏎"));
    return one.size() > 60 ? one.left(57) + QStringLiteral("...") : one;
}

// The text as drawn: mnemonics as underlines, rich text as its characters.
QString Plain(QString text, bool mnemonic) {
    // Rich text is converted first: its entities begin with an ampersand, which the mnemonic step
    // would remove.
    if (Qt::mightBeRichText(text)) text = QTextDocumentFragment::fromHtml(text).toPlainText();
    if (mnemonic) {
        // A doubled ampersand is drawn as one, so it is parked as \x01 while the single ones go:
        // "Save && &Exit" ends as "Save & Exit".
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        text.remove(QLatin1Char('&'));
        text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    }
    return text;
}

// horizontalAdvance measures a single run of text, so each line is measured alone; an empty text
// gives 0.
int WidestLine(const QFontMetrics& fm, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

// Holds the window by reference and gathers findings in m_found without ever emptying it, so one
// Finder serves one Run.
class Finder {
public:
    explicit Finder(QWidget& window) : m_window(window) {}

    QStringList Run() {
        // The search goes down through all levels but does not return the window itself, which may
        // be a label or a list of its own, so it is put in front.
        QList<QWidget*> widgets = m_window.findChildren<QWidget*>();
        widgets.prepend(&m_window);
        for (QWidget* w : widgets) {
            // A dialog or popup owned by this window is among its children but is a window of its
            // own; mapTo(&m_window) would not be valid for it.
            if (!w->isVisible() || w->window() != &m_window) continue;
            // The order of the casts matters: QHeaderView is itself a QAbstractItemView, so it
            // must be asked for before the general view, or headers would be measured as cells.
            if (auto* label = qobject_cast<QLabel*>(w)) {
                Label(*label);
            } else if (auto* push = qobject_cast<QPushButton*>(w)) {
                PushButton(*push);
            } else if (auto* tool = qobject_cast<QToolButton*>(w)) {
                ToolButton(*tool);
            } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
                CheckButton(*static_cast<QAbstractButton*>(w));
            } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
                GroupBox(*group);
            } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
                TabBar(*bar);
            } else if (auto* header = qobject_cast<QHeaderView*>(w)) {
                Header(*header);
            } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
                Cells(*view);
            }
        }
        return m_found;
    }

private:
    // `what` follows the path directly and so starts with a space. For a width or height, `need`
    // and `have` are sizes; for something outside its bar or list they are its right end and the
    // room.
    void Cut(const QWidget& w, const QString& text, int need, int have, const char* what = "") {
        m_found << QStringLiteral("%1%2: \"%3\" needs %4 px, has %5")
                       .arg(PathOf(&w, &m_window), QString::fromUtf8(what), Shown(text))
                       .arg(need)
                       .arg(have);
    }

    // A widget with text must lie inside every widget that holds it.
    bool Inside(const QWidget& w, const QString& text) {
        // Both rectangles are in window coordinates, so they compare at any depth of nesting. The
        // first holder that does not contain the widget is told, and false makes the caller skip
        // its size check, which leaves one finding for the widget instead of two.
        const QRect own(w.mapTo(&m_window, QPoint(0, 0)), w.size());
        for (const QWidget* holder = w.parentWidget(); holder; holder = holder->parentWidget()) {
            const QRect room(holder->mapTo(&m_window, QPoint(0, 0)), holder->size());
            if (!room.contains(own)) {
                m_found << QStringLiteral(
                               "%1: \"%2\" lies outside %3 (%4,%5 %6x%7 in %8,%9 %10x%11)")
                               .arg(PathOf(&w, &m_window), Shown(text), PathOf(holder, &m_window))
                               .arg(own.x())
                               .arg(own.y())
                               .arg(own.width())
                               .arg(own.height())
                               .arg(room.x())
                               .arg(room.y())
                               .arg(room.width())
                               .arg(room.height());
                return false;
            }
            // The window is the last holder to test; mapTo needs its target to be the widget or
            // one of its ancestors.
            if (holder == &m_window) break;
        }
        return true;
    }

    void Label(QLabel& label) {
        if (!label.pixmap().isNull() || label.movie()) return;
        // QLabel treats an ampersand as a mnemonic only when it has a buddy; without one it is
        // drawn and takes room.
        const QString text = Plain(label.text(), label.buddy() != nullptr);
        if (text.trimmed().isEmpty() || !Inside(label, text)) return;
        // Comes after Inside, so a label that is partly outside is told even when its tooltip
        // holds the text.
        if (!label.toolTip().isEmpty() && Plain(label.toolTip(), false).contains(text.trimmed()))
            return;  // readable whole in its tooltip
        const QFontMetrics fm(label.font());
        QRect room = label.contentsRect();
        const int m = label.margin();
        room.adjust(m, m, -m, -m);
        // QLabel's rule for a negative indent: half the width of an "x" if it has a frame,
        // otherwise none.
        int indent = label.indent();
        if (indent < 0)
            indent = label.frameWidth() > 0 ? fm.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
        const Qt::Alignment align = label.alignment();
        // The indent counts only at an edge the text is aligned to; centred text has none.
        // Left-aligned contents of 100 px with margin 2 and indent 3 leave 100 - 4 - 3 = 93 px.
        if (align & (Qt::AlignLeft | Qt::AlignRight)) room.setWidth(room.width() - indent);
        if (align & (Qt::AlignTop | Qt::AlignBottom)) room.setHeight(room.height() - indent);
        if (label.wordWrap()) {
            // The height given is far beyond need, so only the width forces a wrap. A single word
            // wider than the room shows as too much width, too many lines as too much height, and
            // both may be told.
            const QRect needed =
                fm.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap | align, text);
            if (needed.width() > room.width()) Cut(label, text, needed.width(), room.width());
            if (needed.height() > room.height())
                Cut(label, text, needed.height(), room.height(), " (height)");
            return;
        }
        const int width = WidestLine(fm, text);
        const int lines = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
        // Only the lines after the first add the leading: with a height of 16 and a spacing of 18,
        // three lines need 16 + 2 * 18 = 52 px.
        const int height = fm.height() + (lines - 1) * fm.lineSpacing();
        if (width > room.width()) Cut(label, text, width, room.width());
        if (height > room.height()) Cut(label, text, height, room.height(), " (height)");
    }

    void PushButton(QPushButton& button) {
        const QString text = Plain(button.text(), true);
        if (text.isEmpty() || !Inside(button, text)) return;
        // Filled by hand because the button's own initStyleOption is protected; the style reads
        // these fields to lay out the contents.
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        option.icon = button.icon();
        option.iconSize = button.iconSize();
        if (button.isFlat()) option.features |= QStyleOptionButton::Flat;
        if (button.autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
        const QStyle* style = button.style();
        const QRect contents =
            style->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
        const QFontMetrics fm(button.font());
        // What the style adds around the label, without its least width.
        int need = fm.horizontalAdvance(text) +
                   style->pixelMetric(QStyle::PM_ButtonMargin, &option, &button) +
                   2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button);
        // A text of 60 px with a button margin of 6 and a frame of 2 needs 60 + 6 + 4 = 70 px; a
        // 16 px icon makes it 90.
        if (!button.icon().isNull()) need += button.iconSize().width() + 4;
        // The need includes margin and frame, so it is held against the whole button; the font's
        // height below is bare, so it is held against the contents.
        if (need > button.width()) Cut(button, text, need, button.width());
        if (fm.height() > contents.height())
            Cut(button, text, fm.height(), contents.height(), " (height)");
    }

    void ToolButton(QToolButton& button) {
        const QString text = Plain(button.text(), true);
        if (text.isEmpty() || button.toolButtonStyle() == Qt::ToolButtonIconOnly ||
            !Inside(button, text))
            return;
        // The size hint already takes in the icon and the style's own additions.
        const QSize need = button.sizeHint();
        if (need.width() > button.width()) Cut(button, text, need.width(), button.width());
    }

    void CheckButton(QAbstractButton& button) {
        const QString text = Plain(button.text(), true);
        if (text.isEmpty() || !Inside(button, text)) return;
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        const bool radio = qobject_cast<QRadioButton*>(&button) != nullptr;
        // The contents rectangle leaves out the indicator, so the bare text width is compared with
        // it.
        const QRect contents = button.style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, &button);
        const QFontMetrics fm(button.font());
        const int need = fm.horizontalAdvance(text);
        if (need > contents.width()) Cut(button, text, need, contents.width());
    }

    void GroupBox(QGroupBox& group) {
        const QString text = Plain(group.title(), true);
        if (text.isEmpty() || !Inside(group, text)) return;
        QStyleOptionGroupBox option;
        option.initFrom(&group);
        option.text = group.title();
        option.textAlignment = group.alignment();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect title = group.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                          QStyle::SC_GroupBoxLabel, &group);
        const int need = QFontMetrics(group.font()).horizontalAdvance(text);
        // The title can be wide enough yet run past the group. At left 10 and 120 wide in a group
        // of 100, the room told is min(120, 90) = 90 px.
        if (need > title.width() || title.right() >= group.width())
            Cut(group, text, need, std::min(title.width(), group.width() - title.left()));
    }

    void TabBar(QTabBar& bar) {
        // The bar has no single text, so a fixed word stands for it in the finding.
        if (!Inside(bar, QStringLiteral("tabs"))) return;
        const QFontMetrics fm(bar.font());
        const int space = bar.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &bar);
        for (int i = 0; i < bar.count(); ++i) {
            if (!bar.isTabVisible(i)) continue;
            const QString text = Plain(bar.tabText(i), true);
            const QRect tab = bar.tabRect(i);
            const int need = fm.horizontalAdvance(text) + space;
            if (need > tab.width()) Cut(bar, text, need, tab.width(), " tab");
            // QRect::right() is the last pixel inside, hence the + 1: a tab at 180 of width 60
            // ends at 240, told against a bar of 200.
            if (tab.left() < 0 || tab.right() >= bar.width())
                Cut(bar, text, tab.right() + 1, bar.width(), " tab outside its bar");
        }
    }

    void Header(QHeaderView& header) {
        if (header.orientation() != Qt::Horizontal || !header.model()) return;
        if (!Inside(header, QStringLiteral("header"))) return;
        const QFontMetrics fm(header.font());
        const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
        const int room = header.viewport()->width();
        for (int i = 0; i < header.count(); ++i) {
            if (header.isSectionHidden(i) || header.sectionSize(i) == 0) continue;
            const QString text =
                header.model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
            const int size = header.sectionSize(i);
            const int need = WidestLine(fm, text) + 2 * margin;
            // A section without a title has nothing to cut, but its place is still checked below.
            if (!text.isEmpty() && need > size) Cut(header, text, need, size, " section");
            const int at = header.sectionViewportPosition(i);
            if (at < 0 || at + size > room)
                Cut(header, text, at + size, room, " section outside its list");
        }
    }

    // Goes column by column, so that a column outside the list is told once and not for each row.
    // Rows are asked for without a parent, so in a tree the top level is what gets measured.
    void Cells(QAbstractItemView& view) {
        QAbstractItemModel* model = view.model();
        if (!model) return;
        auto* table = qobject_cast<QTableView*>(&view);
        auto* tree = qobject_cast<QTreeView*>(&view);
        auto* list = qobject_cast<QListView*>(&view);
        const QStyle* style = view.style();
        // The margin Qt's common style leaves on each side of an item's text.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
        const int indicator = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &view);
        const int room = view.viewport()->width();
        int cut = 0;
        for (int c = 0; c < model->columnCount(); ++c) {
            if ((table && table->isColumnHidden(c)) || (tree && tree->isColumnHidden(c))) continue;
            bool placeTold = false;
            for (int r = 0; r < model->rowCount(); ++r) {
                if ((table && table->isRowHidden(r)) || (tree && tree->isRowHidden(r, {})) ||
                    (list && list->isRowHidden(r)))
                    continue;
                const QModelIndex index = model->index(r, c);
                const QString text = index.data(Qt::DisplayRole).toString();
                if (text.isEmpty()) continue;
                const QRect cell = view.visualRect(index);
                // An item the view has not laid out has no rectangle to measure against.
                if (cell.isEmpty()) continue;
                // Only the sides are tested; a row below the viewport does not count as outside.
                if (!placeTold && (cell.left() < 0 || cell.right() >= room)) {
                    placeTold = true;
                    Cut(view, text, cell.right() + 1, room, " cell outside its list");
                }
                // The model may give a cell its own font, such as a wider bold one.
                const QVariant font = index.data(Qt::FontRole);
                const QFontMetrics fm(font.isValid() ? font.value<QFont>() : view.font());
                int need = WidestLine(fm, text) + 2 * margin;
                // The role is valid for an unchecked box too. With margin 3 and indicator 13, a
                // text of 50 px needs 50 + 6 + 13 + 6 = 75 px.
                if (index.data(Qt::CheckStateRole).isValid()) need += indicator + 2 * margin;
                if (need <= cell.width()) continue;
                if (index.data(Qt::ToolTipRole).toString().contains(text)) continue;
                // Counted over all columns of the view: eight cut cells give five lines and "3
                // more cells cut".
                if (++cut <= kCellsTold) Cut(view, text, need, cell.width(), " cell");
            }
        }
        if (cut > kCellsTold)
            m_found << QStringLiteral("%1: %2 more cells cut")
                           .arg(PathOf(&view, &m_window))
                           .arg(cut - kCellsTold);
    }

    QWidget& m_window;
    QStringList m_found;
};

}  // namespace

// An empty list means no check found a shortfall.
QStringList CutTexts(QWidget& window) {
    return Finder(window).Run();
}

}  // namespace zevido::test
