#include "platform/qt/QtApplication.h"

#include <QApplication>

namespace ombrix {

void ensureQtApplication()
{
    if (QCoreApplication::instance())
        return;

    // Qt keeps pointers into the arguments. The object is never destroyed: Qt's own statics may be gone by then.
    static char program[] = "ombrix";
    static char option[] = "-platform";
    static char offscreen[] = "offscreen";
    static char* arguments[] = { program, option, offscreen, nullptr };
    static int count = 3;
    new QApplication(count, arguments);
}

}
