#include "link/link_pause.h"

#include <QThread>

#include "link/link_context.h"

namespace zevido {

void PauseLink(Link&, int ms) {
    if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

}  // namespace zevido
