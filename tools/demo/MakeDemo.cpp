// make-demo [--rescan] OUT.ird: writes the bundled demo database, or the same database as a
// rescan of the receiver finds it; make-demo --satxml OUT.xml writes the bundled transponder list.
#include "database/io/AtomicFile.h"
#include "database/io/DocumentFile.h"
#include "tools/demo/DemoDatabase.h"

#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char** argv)
{
    const bool rescan = argc == 3 && std::strcmp(argv[1], "--rescan") == 0;
    const bool satxml = argc == 3 && std::strcmp(argv[1], "--satxml") == 0;
    if (argc != 2 && !rescan && !satxml)
    {
        std::fprintf(stderr, "usage: make-demo [--rescan] OUT.ird | make-demo --satxml OUT.xml\n");
        return 2;
    }
    if (satxml)
    {
        const std::string text = velmor2::DemoSatellitesXml();
        const velmor2::DocResult written = velmor2::WriteFileAtomically(
            argv[2], std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
        if (!written)
            std::fprintf(stderr, "make-demo: %s\n", written.message.c_str());
        return written ? 0 : 1;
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
