#include "tests/link/test_env.h"

namespace zevido::test {

// Windows keeps no load average; its suite has no pseudo-terminal tests
// whose waits would need it.
double LoadPerCore() {
    return 0;
}

}  // namespace zevido::test
