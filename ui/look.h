#pragma once
// The look of the program's windows: the dialog fonts with their fallbacks
// for systems without the Chinese Windows fonts, the list background of the
// pages, and dialog units for placing controls where the templates put them.

#include <QFont>

class QAbstractItemView;
class QHeaderView;
class QPushButton;
class QString;
class QWidget;

namespace zevido {

// "宋体" size 10, falling back to SimSun, Noto Sans CJK SC, WenQuanYi Zen Hei.
QFont DialogFont();
// "MS Shell Dlg" size 8 with the same CJK fallbacks behind a sans-serif face.
QFont ShellDlgFont();

// Gives a page's list the background RGB(240, 247, 233).
void ApplyListBackground(QAbstractItemView* view);

// Dialog units of the "宋体" 10 templates in device-independent pixels: a
// horizontal unit is a quarter of the font's average character width (7 px),
// a vertical unit an eighth of its height (14 px). Fixed rather than measured,
// so that a fallback font with a taller line does not stretch the windows.
int DluX(int units);
int DluY(int units);

// A page's push button at the template's size in dialog units, named for
// tests and style sheets; wider or taller where its text needs it (another
// language, another font, a scale factor), never narrower.
QPushButton* PageButton(QWidget* parent, const QString& text, const char* name, int widthDlu,
                        int heightDlu = 14);
// Gives an existing button the same rule.
void KeepTemplateSize(QPushButton* button, int widthDlu, int heightDlu = 14);

// Columns that show whole: every column of `header` as wide as its texts
// (heading and cells), but `roomColumn`, which takes the room that is left,
// at `roomLeast` pixels at least; the view is kept at least as wide as all
// of them together, also when a longer value widens a column.
void KeepColumnsWhole(QAbstractItemView* view, QHeaderView* header, int roomColumn, int roomLeast);

}  // namespace zevido
