// velmor2: the channel-list editor.
#include "app/CVelmor2App.h"
#include "framework/FileName.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstring>

namespace
{

constexpr const char* kHelp =
    "usage: velmor2 [--port DEVICE] [FILE.ird]\n"
    "Edit the channel list of a digital satellite receiver: its satellites with their LNB settings, its\n"
    "transponders, its TV and radio services and its favourite groups.\n"
    "\n"
    "  FILE.ird         open this database (without it, a new document)\n"
    "  --port DEVICE    the serial line for Receive From STB and Send To STB in this run,\n"
    "                   a device path such as /dev/ttyUSB0, or COMn for /dev/ttyS(n-1)\n"
    "  -h, --help       print this help and exit\n"
    "  --version        print the version and exit\n"
    "\n"
    "Qt's own options (-platform NAME, -style NAME, ...) are taken too. Without a display:\n"
    "QT_QPA_PLATFORM=offscreen, or xvfb-run -a velmor2. velmor2-cli does the same work from scripts.\n";

// --help and --version are answered before Qt starts, so that they need no display. Returns the exit
// code, or -1 to go on.
int AnswerInfoOptions(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
    {
        const char* a = argv[i];
        if (std::strcmp(a, "--port") == 0)
        {
            ++i; // its value is a device, whatever it looks like
            continue;
        }
        const bool help = std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0;
        const bool version = std::strcmp(a, "--version") == 0;
        if (!help && !version)
            continue;
        const int written = std::fputs(help ? kHelp : "velmor2 " VELMOR2_VERSION "\n", stdout);
        return written < 0 || std::fflush(stdout) != 0 ? 2 : 0;
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    if (const int code = AnswerInfoOptions(argc, argv); code >= 0)
        return code;

    QApplication qapp(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(VELMOR2_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/velmor2/velmor2.png")));
    QApplication::setDesktopFileName(QStringLiteral("velmor2"));

    // QApplication has taken its own options out of argv; the rest are kept byte for byte.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << velmor2::gui::DecodeFileName(QByteArray(argv[i]));
    CVelmor2App app;
    if (!app.InitInstance(arguments))
        return 1;
    return QApplication::exec();
}
