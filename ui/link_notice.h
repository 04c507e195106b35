#pragma once
// The in-place notice of a page whose controller does not answer, in place
// of a box: "控制器无应答：请检查串口、波特率和专用码" over the line in force
// ("COM1 (/dev/ttyUSB0)，9600 波特", or "… 未打开" when the port is closed).
// The texts of a silent or lost line live here, so that every page says the
// same; the shell's line under the tab row says when the device itself went
// away and came back.

#include <QLabel>

namespace zevido {

class Link;

// The notice's first line.
QString NoAnswerText();
// The port and baud in force, or that the port is not open.
QString LineInForceText(const Link& link);

class CLinkNotice : public QLabel {
    Q_OBJECT
public:
    // `keepsPlace`: its place on the page is kept while it is hidden, so that
    // showing it never moves the page's controls under the mouse.
    explicit CLinkNotice(QWidget* parent = nullptr, bool keepsPlace = false);

    // Shows the notice for the line as it is now, or hides it.
    void Show(bool shown, const Link& link);
};

}  // namespace zevido
