// make-demo [--rescan] OUT.ird: writes the bundled demo database, or the same database as a
// rescan of the receiver finds it.
#include "tools/demo/DemoDatabase.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace
{

void Usage(std::FILE* to)
{
    std::fputs("usage: make-demo [--rescan] OUT.ird\n"
               "Writes the demo database (samples/demo.ird) as OUT.ird.\n"
               "  --rescan     the same database as a rescan of the receiver finds it\n"
               "               (samples/demo-rescan.ird)\n"
               "  -h, --help   print this help and exit\n"
               "  --version    print the version and exit\n"
               "A file whose name starts with '-' is given as ./-name or after --.\n",
               to);
}

} // namespace

int main(int argc, char** argv)
{
    bool rescan = false;
    const char* out = nullptr;
    bool files = false; // after "--" every word is a file
    for (int i = 1; i < argc; ++i)
    {
        const char* a = argv[i];
        if (!files && a[0] == '-')
        {
            if (std::strcmp(a, "--") == 0)
                files = true;
            else if (std::strcmp(a, "--rescan") == 0)
                rescan = true;
            else if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0)
            {
                Usage(stdout);
                return std::fflush(stdout) == 0 ? 0 : 2;
            }
            else if (std::strcmp(a, "--version") == 0)
            {
                std::printf("make-demo %s\n", VELMOR2_VERSION);
                return std::fflush(stdout) == 0 ? 0 : 2;
            }
            else
            {
                std::fprintf(stderr, "make-demo: unknown option '%s'\n", a);
                Usage(stderr);
                return 2;
            }
            continue;
        }
        if (out != nullptr)
        {
            std::fprintf(stderr, "make-demo: one output file only ('%s' and '%s')\n", out, a);
            return 2;
        }
        out = a;
    }
    if (out == nullptr)
    {
        Usage(stderr);
        return 2;
    }
    auto doc = std::make_unique<velmor2::CVelmor2Doc>();
    if (rescan)
        velmor2::BuildRescanDatabase(*doc);
    else
        velmor2::BuildDemoDatabase(*doc);
    const velmor2::DocResult saved = doc->SaveFile(out);
    if (!saved)
    {
        std::fprintf(stderr, "make-demo: %s\n", saved.message.c_str());
        return 1;
    }
    return 0;
}
