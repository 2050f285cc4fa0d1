#pragma once

// What every fuzz target shares: the code under test writes its debug lines
// into nothing, and a broken bound ends the run with a word on what broke.
// Included by the one source file of each target.

#include "tests/link/quietwindow.h"

#include <cstdio>
#include <cstdlib>

namespace olv::fuzz {

inline void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz: %s\n", what);
        std::abort();
    }
}

} // namespace olv::fuzz

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Millions of inputs, each with its debug lines, would drown the
    // fuzzer's output.
    olv::testing::discardDebugLines();
    return 0;
}
