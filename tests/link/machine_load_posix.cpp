/*
 * Divides the one-minute load average by the core count, giving 0 when none is available.
 */
#include <stdlib.h>

#include <thread>

#include "tests/link/test_env.h"

namespace zevido::test {

double LoadPerCore() {
    double load = 0;
    if (getloadavg(&load, 1) != 1) return 0;
    const unsigned cores = std::thread::hardware_concurrency();
    return load / (cores > 0 ? cores : 1);
}

}  // namespace zevido::test
