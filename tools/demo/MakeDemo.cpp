// make-demo [--rescan] OUT.ird: writes the bundled demo database, or the same database as a
// rescan of the receiver finds it; make-demo --satxml OUT.xml writes the bundled transponder list.
#include "database/io/AtomicFile.h"
#include "database/io/DocumentFile.h"
#include "tools/demo/DemoDatabase.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <span>
#include <string>

namespace
{

// The caller picks the stream: stdout when help was asked for, stderr when the command line was
// wrong.
void Usage(std::FILE* to)
{
    std::fputs("usage: make-demo [--rescan] OUT.ird | make-demo --satxml OUT.xml\n"
               "Writes the demo database (samples/demo.ird) as OUT.ird.\n"
               "  --rescan     the same database as a rescan of the receiver finds it\n"
               "               (samples/demo-rescan.ird)\n"
               "  --satxml     the transponder list of the demo's satellites as satellites.xml\n"
               "               (samples/demo-satellites.xml)\n"
               "  -h, --help   print this help and exit\n"
               "  --version    print the version and exit\n"
               "A file whose name starts with '-' is given as ./-name or after --.\n",
               to);
}

// Turns the outcome into the exit code: 0 on success, or 1 with the result's message on stderr.
// satxml is tested first and would hide rescan, so main refuses the two together before calling
// this.
int Write(const char* out, bool rescan, bool satxml)
{
    if (satxml)
    {
        // The span below points into this string without owning it, so the string has to live
        // until the write has returned.
        const std::string text = velmor2::DemoSatellitesXml();
        const velmor2::DocResult written = velmor2::WriteFileAtomically(
            out, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
        if (!written)
            std::fprintf(stderr, "make-demo: %s\n", written.message.c_str());
        return written ? 0 : 1;
    }
    auto doc = std::make_unique<velmor2::CVelmor2Doc>();
    if (rescan)
        velmor2::BuildRescanDatabase(*doc);
    else
        velmor2::BuildDemoDatabase(*doc);
    const velmor2::DocResult saved = SaveDocumentFile(*doc, out);
    if (!saved)
        std::fprintf(stderr, "make-demo: %s\n", saved.message.c_str());
    return saved ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    bool rescan = false;
    bool satxml = false;
    const char* out = nullptr;
    bool files = false; // after "--" every word is a file
    for (int i = 1; i < argc; ++i)
    {
        const char* a = argv[i];
        // Once "--" has been seen this test fails for every word, so in "make-demo -- -x.ird" the
        // word "-x.ird" becomes the output name. Before that, even a lone "-" counts as an option
        // and is refused as unknown.
        if (!files && a[0] == '-')
        {
            if (std::strcmp(a, "--") == 0)
                files = true;
            else if (std::strcmp(a, "--rescan") == 0)
                rescan = true;
            else if (std::strcmp(a, "--satxml") == 0)
                satxml = true;
            else if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0)
            {
                Usage(stdout);
                // stdout is buffered, so a failed write may show only here; flushing lets the exit
                // code report it. Returning at once also means that later words are not looked at.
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
    // Checked after the loop because the options and the file name may come in any order.
    if (out == nullptr || (rescan && satxml))
    {
        Usage(stderr);
        return 2;
    }
    return Write(out, rescan, satxml);
}
