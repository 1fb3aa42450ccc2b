#pragma once
// What the import fuzzers share: the demo database's image to start from, and the end of a run
// that found a fault.
#include "tools/demo/DemoDatabase.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace velmor2::fuzz
{

inline const std::vector<std::uint8_t>& DemoImage()
{
    static const std::vector<std::uint8_t> demo = []
    {
        CVelmor2Doc doc;
        BuildDemoDatabase(doc);
        return doc.EncodeImage();
    }();
    return demo;
}

[[noreturn]] inline void Fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    __builtin_trap();
}

} // namespace velmor2::fuzz
