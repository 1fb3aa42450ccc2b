// make-demo OUT.ird: writes the bundled demo database.
#include "tools/demo/DemoDatabase.h"

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: make-demo OUT.ird\n");
        return 2;
    }
    auto doc = std::make_unique<velmor2::CVelmor2Doc>();
    velmor2::BuildDemoDatabase(*doc);
    const velmor2::DocResult saved = doc->SaveFile(argv[1]);
    if (!saved)
    {
        std::fprintf(stderr, "make-demo: %s\n", saved.message.c_str());
        return 1;
    }
    return 0;
}
