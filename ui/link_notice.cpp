#include "ui/link_notice.h"

#include <QFileInfo>

#include "link/link_context.h"
#include "link/port_label.h"

namespace zevido {

namespace {
constexpr int kFrameAndPaddingPx = 10;
}  // namespace

LinkNoticeText NoticeTextFor(const Link& link) {
    const CComPort& port = link.Port;
    const int number = port.PortNumber();
    if (number < 1) {
        return {CLinkNotice::tr("未选择串口"),
                CLinkNotice::tr("请用“串口及专用码设置”选择控制器所在的串口")};
    }
    const QString label = PortLabel(number, port.DeviceName());
    if (!port.IsPortOpen()) {
        // The last open went well: the line was open, and the device went.
        if (port.LastOpenError().isEmpty()) {
            return {CLinkNotice::tr("串口设备已断开：%1").arg(label),
                    CLinkNotice::tr("请检查 USB 线或串口线的连接")};
        }
        if (port.DeviceName().isEmpty()) {
            return {CLinkNotice::tr("COM%1 没有串口设备").arg(number),
                    CLinkNotice::tr("请检查串口连接，或用“串口及专用码设置”选择其他串口")};
        }
        if (!QFileInfo::exists(port.DeviceName())) {
            return {CLinkNotice::tr("串口设备不存在：%1").arg(label),
                    CLinkNotice::tr("请检查 USB 线或串口线的连接")};
        }
        // Held by another program, or not the user's to open: the port's
        // own words say which, with the process or the command that helps.
        const QString why = port.LastOpenError();
        return {CLinkNotice::tr("%1 未打开").arg(label),
                why.isEmpty() ? CLinkNotice::tr("请检查串口连接") : why};
    }
    const QString code = link.SpecialCode == '\0' ? CLinkNotice::tr("（无）")
                                                  : QString(QChar::fromLatin1(link.SpecialCode));
    return {CLinkNotice::tr("控制器无应答"),
            CLinkNotice::tr("%1，%2 波特，专用码 %3：请检查接线、波特率和专用码是否与控制器一致")
                .arg(label)
                .arg(port.Baud())
                .arg(code)};
}

CLinkNotice::CLinkNotice(QWidget* parent, int lines) : QLabel(parent) {
    setObjectName(QStringLiteral("linkNotice"));
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    // A warning colour that reads on the page's light background.
    setStyleSheet(
        QStringLiteral("QLabel { color: #9c2a00; background: #fff4d6; "
                       "border: 1px solid #e0b050; padding: 3px; }"));
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    setFixedHeight(fontMetrics().lineSpacing() * lines + kFrameAndPaddingPx);
    hide();
}

void CLinkNotice::Show(bool shown, const Link& link) {
    if (!shown) {
        if (!isHidden()) hide();
        return;
    }
    const LinkNoticeText notice = NoticeTextFor(link);
    const QString text = notice.headline + QLatin1Char('\n') + notice.detail;
    if (this->text() != text) {
        setText(text);
        // Readable whole even where a narrow window wraps it past its room.
        setToolTip(text);
    }
    if (isHidden()) show();
}

}  // namespace zevido
