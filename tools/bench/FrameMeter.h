#pragma once

#include "drive/Rig.h"

#include <QImage>

namespace ombrix::bench {

/// The first frame of a screen, and what it cost.
struct ScreenDebut {
    std::string screen;
    double milliseconds;
};

/// Plays the Rig's phone frame by frame, as a window would show it: at the end of each frame what changed is painted at
/// one pixel to a unit. Each frame is weighed by the processor time of its logic, the input given before it, and its
/// paint, on all threads: the work handed to others for its pictures counts, as a phone's battery pays for it, and is
/// done before the next frame begins. The local server's work is left out, as a phone's server runs elsewhere, and its
/// answers take a network's round trip; so is other background work, which a phone does beside its frames. Both run on
/// threads of their own while the phone waits, so that they leave the caches of the phone's core alone. Work that
/// outlasts a frame counts as one, painted or not, since it holds up the next.
class FrameMeter : public Owner, public drive::Hand {
public:
    explicit FrameMeter(drive::Rig& rig);

    void pass(double milliseconds) override;

    /// Gives the input to the phone and counts its time towards the next frame: a touch on the glass, say.
    void input(const std::function<void()>& work);

    /// A finger that goes down, moves at the speed of a flick and lets go; the list may glide on afterwards.
    void flick(Point from, Point to, double milliseconds);

    void tapTimed(Point point);
    void tapTimed(const drive::Target& target) { tapTimed(middleOf(target)); }

    /// Ends the app and launches it anew, through the intro, on that player's phone if one is named. Returns the
    /// real milliseconds that the phone spent on the launch.
    double restart(std::optional<std::string> profile = std::nullopt);

    /// The processor times of the frames since the last call, in milliseconds.
    std::vector<double> takeFrames() { return std::exchange(_frames, {}); }
    std::vector<ScreenDebut> takeDebuts() { return std::exchange(_debuts, {}); }
    int paintCount() const { return _paintCount; }

    /// Copies one frame's worth of pixels, many times, and gives the median time.
    double pixelCopyTime() const;

    drive::Rig& rig() { return _rig; }

private:
    void follow();
    void paint(const std::vector<Rect>& areas);
    std::string currentScreen() const;

    drive::Rig& _rig;
    QImage _canvas;
    WeakRef<DisplayObject> _stage;
    std::vector<double> _frames;
    std::vector<ScreenDebut> _debuts;
    std::string _screen;
    double _inputTime = 0;
    bool _hasFramed = false;
    int _paintCount = 0;
    mutable volatile uchar _copySink = 0;
};

/// The value below which 95 % of them lie; 0 when there are none.
double percentile95(std::vector<double> values);
/// The middle value, or the mean of the two in the middle; 0 when there are none.
double median(std::vector<double> values);

}
