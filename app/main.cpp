// velmor2: the channel-list editor.
#include "app/CVelmor2App.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(VELMOR2_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/velmor2/velmor2.png")));
    QApplication::setDesktopFileName(QStringLiteral("velmor2"));

    CVelmor2App app;
    if (!app.InitInstance(QApplication::arguments().mid(1)))
        return 1;
    return QApplication::exec();
}
