// velmor2: the channel-list editor.
#include "app/CVelmor2App.h"
#include "framework/FileName.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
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
