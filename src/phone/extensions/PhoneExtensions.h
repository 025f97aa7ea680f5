#pragma once

namespace ombrix {

/// Gives the Bridge the extensions that the Device's kind of phone has. The app finds every other one unsupported.
void providePhoneExtensions();

}
