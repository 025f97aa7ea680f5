#pragma once

namespace ombrix {

/// A small app for testing the phone itself. Its one screen holds, by name:
///
/// - `nameInput` at (40, 100, 560, 60), whose Enter moves on to `passwordInput` at (40, 200, 560, 60);
/// - `sendButton` at (40, 300, 560, 90), which asks the server for the time behind the loading veil, then greets the
/// name;
/// - `crashButton` at (40, 420, 20, 20), which throws.
///
/// It writes what happens to it to the debug output, and the latest line to a text field.
void startFormApp();

}
