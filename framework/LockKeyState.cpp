/*
 * Reads the lock indicators from the X server over the display connection Qt already holds, and
 * gives an empty result when built without X11 or when no such display exists at run time.
 */
#include "framework/LockKeyState.h"

#include <QGuiApplication>

#ifdef VELMOR2_HAVE_X11
#include <QtGui/qguiapplication_platform.h>

#include <X11/XKBlib.h>
#endif

namespace velmor2::gui
{

std::optional<LockKeys> ReadLockKeys()
{
#if defined(VELMOR2_HAVE_X11) && QT_CONFIG(xcb)
    // The interface is null on another platform plugin, and qGuiApp is null before the application
    // object exists.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (display == nullptr)
        return std::nullopt;
    // Ask by indicator name: the bit each LED occupies differs between keyboard maps.
    auto lit = [display](const char* name)
    {
        Bool on = False;
        // True asks for an existing atom only; a name the server does not know reads as off.
        const Atom atom = XInternAtom(display, name, True);
        if (atom == None || !XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr))
            return false;
        return on == True;
    };
    return LockKeys{lit("Caps Lock"), lit("Num Lock"), lit("Scroll Lock")};
#else
    return std::nullopt;
#endif
}

} // namespace velmor2::gui
