#include "platform/qt/QtApplication.h"

#include "base/Installation.h"
#include "platform/ProcessMemory.h"

#include <QApplication>
#include <QThreadPool>

#include <cstdlib>

namespace ombrix {

void chooseDeviceFonts()
{
    // The build gathers them; a host that names a configuration of its own keeps it.
    const auto configuration = assetsDirectory() / "device-fonts" / "fonts.conf";
    if (std::filesystem::exists(configuration))
        setenv("FONTCONFIG_FILE", configuration.c_str(), 0);
}

void ensureQtApplication()
{
    if (QCoreApplication::instance())
        return;
    keepHeapCompact();
    chooseDeviceFonts();

    // Qt keeps pointers into the arguments.
    static char program[] = "ombrix";
    static char option[] = "-platform";
    static char offscreen[] = "offscreen";
    static char* arguments[] = { program, option, offscreen, nullptr };
    static int count = 3;

    // At exit a thread's objects end before any static does, and this one still needs Qt's statics then.
    thread_local QApplication application(count, arguments);
    // The engine shares each large fill out among the threads of this pool, 64 rows to a thread, and the threads'
    // waking and waiting cost more processor time than the fill itself saves: one thread does them in turn.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

}
