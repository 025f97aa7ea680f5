#include "platform/qt/PictureMemory.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <vector>

namespace ombrix {

namespace {

/// Smaller pictures come from the C library's heap, which keeps their pages.
constexpr qsizetype SMALLEST_KEPT = 128 * 1024;
/// What is kept at most: a picture of the whole stage, or a dozen rows of a list.
constexpr std::size_t MOST_KEPT = 4 << 20;
/// A picture's memory that no other has taken within this many frames is given back.
constexpr unsigned KEPT_FRAMES = 8;
/// A picture keeps the memory of one at most this much larger, in parts of its own size, as it is.
constexpr std::size_t LARGER_PARTS = 4;

constexpr auto FORMAT = QImage::Format_ARGB32_Premultiplied;
constexpr int BYTES_PER_PIXEL = 4;

struct Block {
    uchar* pixels;
    std::size_t capacity;
    /// The frame in which its picture was let go of.
    unsigned freedAt = 0;
};

/// The memory that pictures let go of, from the oldest on.
class Kept {
public:
    /// Memory of that many bytes, or a little more, made of the kept block nearest to that size; null where none is
    /// kept.
    Block* take(std::size_t bytes)
    {
        Block* block = nullptr;
        {
            const std::scoped_lock lock(_mutex);
            // The smallest that holds as many bytes, or else the largest.
            const auto distance = [&](const Block* kept) {
                return kept->capacity >= bytes ? kept->capacity - bytes
                                               : std::numeric_limits<std::size_t>::max() - (bytes - kept->capacity);
            };
            const auto nearest = std::ranges::min_element(_blocks, {}, distance);
            if (nearest == _blocks.end())
                return nullptr;
            block = *nearest;
            _blocks.erase(nearest);
            _bytes -= block->capacity;
        }
        if (block->capacity < bytes || block->capacity > bytes + bytes / LARGER_PARTS) {
            // The system moves or cuts the pages that it has mapped, rather than copying them, and maps only those
            // that a larger block adds.
            auto* pixels = static_cast<uchar*>(std::realloc(block->pixels, bytes));
            if (!pixels) {
                give(block);
                return nullptr;
            }
            block->pixels = pixels;
            block->capacity = bytes;
        }
        return block;
    }

    void keep(Block* block)
    {
        std::vector<Block*> given;
        {
            const std::scoped_lock lock(_mutex);
            // What is let go of once the frames have stopped, as a screen that has left the stage is, would wait for
            // the next frame.
            if (!_isTicking) {
                given.push_back(block);
            } else {
                block->freedAt = _frames;
                _blocks.push_back(block);
                _bytes += block->capacity;
            }
            while (_bytes > MOST_KEPT)
                given.push_back(dropOldest());
        }
        for (auto* old : given)
            give(old);
    }

    void age(bool isLastFrame)
    {
        std::vector<Block*> given;
        {
            const std::scoped_lock lock(_mutex);
            ++_frames;
            _isTicking = !isLastFrame;
            while (!_blocks.empty() && (isLastFrame || _frames - _blocks.front()->freedAt > KEPT_FRAMES))
                given.push_back(dropOldest());
        }
        for (auto* old : given)
            give(old);
    }

    static void give(Block* block)
    {
        std::free(block->pixels);
        delete block;
    }

private:
    Block* dropOldest()
    {
        auto* block = _blocks.front();
        _blocks.erase(_blocks.begin());
        _bytes -= block->capacity;
        return block;
    }

    std::mutex _mutex;
    std::vector<Block*> _blocks;
    std::size_t _bytes = 0;
    unsigned _frames = 0;
    bool _isTicking = false;
};

/// Pictures are let go of on any thread, and some only as the process ends, after every static would have gone: so it
/// lives as long as the process.
Kept& kept()
{
    static auto& instance = *new Kept;
    return instance;
}

void letGo(void* block)
{
    kept().keep(static_cast<Block*>(block));
}

}

QImage newPicture(QSize size)
{
    const qsizetype bytesPerLine = qsizetype(size.width()) * BYTES_PER_PIXEL;
    if (size.isEmpty() || size.height() > std::numeric_limits<qsizetype>::max() / bytesPerLine
        || bytesPerLine * size.height() < SMALLEST_KEPT)
        return { size, FORMAT };
    const auto bytes = static_cast<std::size_t>(bytesPerLine * size.height());
    auto* block = kept().take(bytes);
    if (!block) {
        auto* pixels = static_cast<uchar*>(std::malloc(bytes));
        if (!pixels)
            return {};
        block = new Block { pixels, bytes };
    }
    QImage image(block->pixels, size.width(), size.height(), bytesPerLine, FORMAT, &letGo, block);
    if (image.isNull())
        Kept::give(block);
    return image;
}

void agePictureMemory(bool isLastFrame)
{
    kept().age(isLastFrame);
}

}
