#include "framework/AccessibleInterfaces.h"

#include "framework/AccessibleComboBox.h"
#include "framework/AccessibleNames.h"
#include "framework/AccessibleTabBar.h"

#include <QComboBox>
#include <QFileDialog>
#include <QTabBar>

namespace velmor2::gui
{
namespace
{

// Asked once for each class a widget is an instance of, the widget's own class first, so a
// subclass that Qt gives an interface of its own keeps it.
QAccessibleInterface* MakeInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("QTabBar"))
        if (auto* bar = qobject_cast<QTabBar*>(object))
            return new AccessibleTabBar(bar);
    if (className == QLatin1String("QComboBox"))
        if (auto* combo = qobject_cast<QComboBox*>(object))
            return new AccessibleComboBox(combo);
    // A file dialog keeps Qt's interface; asked for it first (as it shows, or as a screen reader
    // walks to it), its lists are named before anything reads them.
    if (className == QLatin1String("QFileDialog"))
        if (auto* dialog = qobject_cast<QFileDialog*>(object))
            NameFileDialogControls(dialog);
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // The factory installed last is asked first, before Qt's own.
    QAccessible::installFactory(&MakeInterface);
}

} // namespace velmor2::gui
