#pragma once

namespace ombrix {

/// Registers every kind of record that the library stores.
void registerLibraryModels();

}
