#pragma once
// The benchmarks' COM1: the device they serve on, written as `comdev1` into
// the private settings store each one sets up first.

#include <string>

namespace zevido {

// False when the store cannot be written.
bool StoreBenchDevice(const std::string& device);

}  // namespace zevido
