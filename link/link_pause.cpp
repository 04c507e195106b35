/*
 * Waits by running a local event loop until a timer quits it.
 */
#include "link/link_pause.h"

#include <QEventLoop>
#include <QTimer>

#include "link/link_context.h"

namespace zevido {

void PauseLink(Link&, int ms) {
    WaitWithoutInput(ms);
}

void WaitWithoutInput(int ms) {
    // Zero or less returns at once, without running any events.
    if (ms <= 0) return;
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace zevido
