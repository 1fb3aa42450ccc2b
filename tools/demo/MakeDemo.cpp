// make-demo [--rescan] OUT.ird: writes the bundled demo database, or the same database as a
// rescan of the receiver finds it.
#include "database/io/DocumentFile.h"
#include "tools/demo/DemoDatabase.h"

#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char** argv)
{
    const bool rescan = argc == 3 && std::strcmp(argv[1], "--rescan") == 0;
    if (argc != 2 && !rescan)
    {
        std::fprintf(stderr, "usage: make-demo [--rescan] OUT.ird\n");
        return 2;
    }
    auto doc = std::make_unique<velmor2::CVelmor2Doc>();
    if (rescan)
        velmor2::BuildRescanDatabase(*doc);
    else
        velmor2::BuildDemoDatabase(*doc);
    const velmor2::DocResult saved = SaveDocumentFile(*doc, argv[argc - 1]);
    if (!saved)
    {
        std::fprintf(stderr, "make-demo: %s\n", saved.message.c_str());
        return 1;
    }
    return 0;
}
