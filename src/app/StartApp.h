#pragma once

namespace ombrix {

/// Puts the game on the stage of the current Scope's phone. The window, the driver and the tests all start it here.
void startApp();

}
