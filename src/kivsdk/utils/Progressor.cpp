/*
 * Keeps a value that only rises, up to 1, and passes each accepted update on to listeners, which
 * is how one progress drives half of another.
 */
#include "kivsdk/utils/Progressor.h"

#include <algorithm>

namespace ombrix {

void Progress::update(double value)
{
    if (value < _value)
        return;
    _value = std::min(value, 1.0);
    onProgress.dispatch(_value);
}

void Progress::followAsHalf(Progress& other, double start)
{
    // With a start of 0.5, a 0.6 from the other becomes 0.8 here.
    other.onProgress.add(this, [this, start](double value) { update(start + value / 2); });
}

void Progress::removeListeners()
{
    onPause.removeAll();
    onResume.removeAll();
    onProgress.removeAll();
}

}
