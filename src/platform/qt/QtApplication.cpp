#include "platform/qt/QtApplication.h"

#include <QApplication>

namespace ombrix {

void ensureQtApplication()
{
    if (QCoreApplication::instance())
        return;

    // Qt keeps pointers into the arguments.
    static char program[] = "ombrix";
    static char option[] = "-platform";
    static char offscreen[] = "offscreen";
    static char* arguments[] = { program, option, offscreen, nullptr };
    static int count = 3;

    // At exit a thread's objects end before any static does, and this one still needs Qt's statics then.
    thread_local QApplication application(count, arguments);
}

}
