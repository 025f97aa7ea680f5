#pragma once

namespace ombrix {

/// Tells fontconfig of the phone's own fonts alone, which makes each new size of a font quick to find. Takes effect
/// only before Qt first looks for a font.
void chooseDeviceFonts();

/// Fonts, widgets and sockets need Qt's application object. Where the host has made none, this makes one that needs no
/// display and lasts as long as the process, with the phone's own fonts.
void ensureQtApplication();

}
