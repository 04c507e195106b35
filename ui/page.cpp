#include "ui/page.h"

#include <QPushButton>

#include "ui/page_captions.h"

namespace zevido {

CPage::CPage(const PageContext& context, int index, QWidget* parent)
    : QWidget(parent), m_context(context), m_index(index) {
    m_timer1.setTimerType(Qt::PreciseTimer);
    connect(&m_timer1, &QTimer::timeout, this, &CPage::Tick);
}

QString CPage::Caption() const {
    return PageCaption(m_index);
}

void CPage::showEvent(QShowEvent* event) {
    // Return is pressed on site to close boxes; a press too many must not
    // run a page's action (the settings button closes the line and, with
    // 确定, ends the program). Space still presses a focused button.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    QWidget::showEvent(event);
}

void CPage::StartTimer1(int intervalMs) {
    m_timer1.start(intervalMs);
}

void CPage::StopTimer1() {
    m_timer1.stop();
}

void CPage::Tick() {
    if (m_context.link.Port.CommBusy.load() != 0) return;
    // While a box stands open (a fault event's, say) the timer still ticks in
    // its event loop. Nothing could be delivered then, and a request's purge
    // would drop what waits unread on the line: a second fault event.
    if (!m_context.link.Frames.GateOpen()) return;
    OnTimer1();
}

}  // namespace zevido
