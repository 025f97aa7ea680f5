#pragma once

namespace ombrix {

/// Fonts, widgets and sockets need Qt's application object. Where the host has made none, this makes one that needs no
/// display and lasts as long as the process.
void ensureQtApplication();

}
