#include "ui/resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names a function in the global namespace.
static void InitZevidoResources() {
    Q_INIT_RESOURCE(zevido);
}

namespace zevido {

void EnsureResources() {
    static const bool done = (InitZevidoResources(), true);
    (void)done;
}

}  // namespace zevido
