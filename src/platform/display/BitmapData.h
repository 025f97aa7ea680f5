#pragma once

#include "base/Geometry.h"
#include "base/Signal.h"
#include "platform/display/Color.h"

namespace ombrix {

class DisplayObject;
class Pixels;

/// A picture in memory, which any number of Bitmaps can show. Its sides are at least 1.
class BitmapData : public Owner {
public:
    /// Fully transparent.
    BitmapData(int width, int height);

    /// Opaque, and stays so.
    BitmapData(int width, int height, Color fill);
    explicit BitmapData(std::unique_ptr<Pixels> pixels);
    ~BitmapData() override;

    /// A transparent picture with as many real pixels to each of its own as the stage has, so that what is drawn into
    /// it stays sharp in a large window.
    static Ref<BitmapData> forScreen(int width, int height);

    /// Null for anything but a JPEG, PNG, GIF or WebP of a sensible size. It may be called from any thread.
    static Ref<BitmapData> decode(std::string_view bytes);

    int width() const;
    int height() const;
    Rect rect() const { return { 0, 0, static_cast<double>(width()), static_cast<double>(height()) }; }
    /// Whether it has no alpha, as a photo has none: each of its pixels is opaque.
    bool isOpaque() const;

    /// Black and transparent outside the picture.
    Color pixel(int x, int y) const;
    double alphaAt(int x, int y) const;

    Ref<BitmapData> clone() const;

    /// A copy of the same size that holds at most that many pixels across, for a picture that shows no larger: itself
    /// where it holds no more. It may be called from any thread, on a picture that no other thread changes.
    Ref<BitmapData> narrowed(int pixels) const;

    /// A copy in which each pixel is the mean of a box of that many pixels around it. Less than 2 is no blur. A wide
    /// blur is worked out on fewer pixels, which show it as well. The copy takes over the memory of `spent`, a picture
    /// let go, where nothing else holds it and its pixels fit: taking new memory costs a photo's blur twice the blur.
    Ref<BitmapData> blurred(double amountX, double amountY, Ref<BitmapData> spent = nullptr) const;

    /// Works out on another thread the coarser copy that a blur of that amount starts from, which blurred() otherwise
    /// makes at each call, and keeps it until the pixels change: for a picture that will blur in a busy frame.
    void prepareBlur(double amount);

    /// Replaces the pixels that lie in the rectangle.
    void fillRect(const Rect& rect, Color color, double alpha = 1);

    /// Paints an object, on stage or off, from its own coordinates: its position, scale, opacity and visibility do not
    /// count.
    void draw(const DisplayObject& object, const Matrix& matrix = {});

    std::string encodePng() const;

    /// `quality` runs from 0 to 100. What is transparent becomes white.
    std::string encodeJpeg(int quality = 90) const;

    /// For code that uses qt/Pixels.h.
    const Pixels& pixels() const { return *_pixels; }

    Signal<> changed;

private:
    std::unique_ptr<Pixels> _pixels;
};

}
