#pragma once
// Whether one write of a parameter file import failed. The import stops at
// the first failure and names the parameter ("写F%i参数失败").
//
// Only silence and an explicit refusal count: a reply that echoes 'F','5'
// without the page's acknowledgement character. Any other reply, checksum
// untested, lets the import go on; the re-read that ends every import shows
// what the controller took.

#include <cstddef>

#include "link/frame_buffer.h"

namespace zevido {

enum class ImportTarget {
    Elevator,     // the controller acknowledges with 'F' at character 5
    DoorMachine,  // the door machine with '0' at character 7
};

// `read`: characters the read stored in `reply`.
bool ImportWriteFailed(const CFrameBuffer& reply, size_t read, ImportTarget target);

}  // namespace zevido
