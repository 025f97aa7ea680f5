#pragma once

#include <QImage>

namespace ombrix {

/// The pixels of the pictures that cached objects keep of themselves, which come and go from frame to frame as a list's
/// rows are pictured while it scrolls and let go once they have scrolled away. A picture of a few hundred kilobytes is
/// mapped afresh from the system, which hands it back at once when it is freed (see keepHeapCompact()), and the first
/// touch of each of its pages costs more than painting it. So the memory of a picture let go is kept for a few frames,
/// for the next picture of about its size; what is kept is bounded, and nothing is kept once the frames stop.
///
///     QImage image = newPicture(area.size());
///     image.fill(0);
///
/// A picture may be made and let go of on any thread.
QImage newPicture(QSize size);

/// Lets go, for good, of what the pictures freed a few frames ago left that no picture has taken since; of all that is
/// kept where no frame follows. Called at the end of each frame.
void agePictureMemory(bool isLastFrame);

}
