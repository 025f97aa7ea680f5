#pragma once

#include "phone/Phone.h"

namespace ombrix {

/// The whole of a program that plays an app in a phone-shaped window, with real time, network and sound, until the
/// window is closed. Returns the exit status.
int runOnDesktop(int argc, char** argv, const AppMain& appMain);

}
