#pragma once
// A rule a fuzzer checks beside the sanitizers: a broken one stops the run
// with its text, and libFuzzer keeps the input that broke it.

#include <cstdio>
#include <cstdlib>

namespace zevido::fuzz {

inline void Require(bool ok, const char* what) {
    if (ok) return;
    fprintf(stderr, "fuzz rule broken: %s\n", what);
    abort();
}

}  // namespace zevido::fuzz
