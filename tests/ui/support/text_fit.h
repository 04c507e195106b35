#pragma once
// Finds the texts a window shows cut: every label, button (push, tool,
// check, radio), group box title, tab, header section and item view cell
// whose text needs more room than the widget gives it (font metrics against
// the widget's contents, as the style lays them out), and every such widget
// that lies partly outside its window or its parent, or a tab, section or
// cell outside its bar or list. A cell whose tooltip holds its whole text
// is readable and passes; so does a label whose tooltip does.
//
// The window must be shown and laid out (PumpFor a moment after a resize).

#include <QString>
#include <QStringList>

class QWidget;

namespace zevido::test {

// One line per cut text: where it is (object names from the window down),
// the text, what it needs and what it has.
QStringList CutTexts(QWidget& window);

}  // namespace zevido::test
