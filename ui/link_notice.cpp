#include "ui/link_notice.h"

#include "link/link_context.h"
#include "link/port_label.h"

namespace zevido {

QString NoAnswerText() {
    return QStringLiteral("控制器无应答：请检查串口、波特率和专用码");
}

QString LineInForceText(const Link& link) {
    if (link.Port.PortNumber() < 1) return QStringLiteral("串口未打开");
    const QString port = PortLabel(link.Port.PortNumber(), link.Port.DeviceName());
    if (!link.Port.IsPortOpen()) return QStringLiteral("%1 未打开").arg(port);
    return QStringLiteral("%1，%2 波特").arg(port).arg(link.Port.Baud());
}

CLinkNotice::CLinkNotice(QWidget* parent, bool keepsPlace) : QLabel(parent) {
    setObjectName(QStringLiteral("linkNotice"));
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    // A warning colour that reads on the page's light background.
    setStyleSheet(QStringLiteral("QLabel { color: #9c2a00; background: #fff4d6; "
                                 "border: 1px solid #e0b050; padding: 3px; }"));
    if (keepsPlace) {
        // As high shown as hidden: its two lines and the frame.
        QSizePolicy policy = sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        setSizePolicy(policy);
        setFixedHeight(fontMetrics().lineSpacing() * 2 + 10);
    }
    hide();
}

void CLinkNotice::Show(bool shown, const Link& link) {
    if (!shown) {
        if (!isHidden()) hide();
        return;
    }
    const QString text = NoAnswerText() + QLatin1Char('\n') + LineInForceText(link);
    if (this->text() != text) setText(text);
    if (isHidden()) show();
}

}  // namespace zevido
