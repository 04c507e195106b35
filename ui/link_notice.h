#pragma once
// The in-place notice of a page whose controller does not answer, in place
// of a box. It names the cause in its first line and what to check in its
// second: no port chosen; a COM number without a device; a device that is
// not there, or that went away while open; a port another program holds or
// the user may not open (the port's own words); or a controller that does
// not answer, with the port, the baud and the special code in force
// ("COM1 (/dev/ttyUSB0)，9600 波特，专用码 A").
// The texts of a silent or lost line live here, so that every page says the
// same; the shell's line under the tab row says when the device itself went
// away and came back.

#include <QLabel>

namespace zevido {

class Link;

// The notice's two lines for the line as it is now.
struct LinkNoticeText {
    QString headline;  // the cause
    QString detail;    // the line in force and what to check
};
LinkNoticeText NoticeTextFor(const Link& link);

class CLinkNotice : public QLabel {
    Q_OBJECT
public:
    // Its place on the page, `lines` of text high, is kept while it is
    // hidden, so that showing it never moves the page's controls under the
    // mouse; a text longer than that room is whole in its tooltip.
    explicit CLinkNotice(QWidget* parent = nullptr, int lines = 3);

    // Shows the notice for the line as it is now, or hides it.
    void Show(bool shown, const Link& link);
};

}  // namespace zevido
