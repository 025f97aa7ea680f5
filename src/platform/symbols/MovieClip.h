#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

#include <map>
#include <optional>

namespace ombrix {

class Actor;
struct Timeline;

/// An instance of a symbol: a sprite whose children come, move and go with its frames. Frames count from 1.
/// A clip plays and loops from the moment it is made, on stage or off, unless its symbol stops it.
///
///     auto header = add<MovieClip>("home.HomeHeader");
///     header->textField("coinHeader.coinAmount")->setText("128");
///
/// A class extends a symbol by naming it to this constructor. The children of frame 1 are there from then on.
/// Paths of names see through children that have no name.
class MovieClip : public Sprite {
public:
    /// Takes "package.Name", or "Name" where only one package has it. Throws SymbolError.
    explicit MovieClip(std::string_view symbol);
    explicit MovieClip(Ref<const Timeline> timeline);
    ~MovieClip() override;

    std::string className() const override;
    /// Its timeline, while it is a plain clip that only draws, of a symbol or of a part of one, and nothing has changed
    /// in it since it first showed frame 1.
    const void* look() const override;

    Ref<MovieClip> clip(std::string_view path) const { return child<MovieClip>(path); }

    int currentFrame() const { return _frame; }
    int totalFrames() const;
    bool isPlaying() const { return _isPlaying; }

    void play() { setPlaying(true); }
    void stop() { setPlaying(false); }

    /// A jump shows the frame's children and runs its script at once, unless the clip is on that frame already. A
    /// number out of range means the nearest end. gotoAndPlay() plays on even from a frame that the symbol stops on.
    void gotoAndPlay(int frame) { jump(frame, true); }
    void gotoAndStop(int frame) { jump(frame, false); }

    /// These throw SymbolError for a label that the clip lacks.
    void gotoAndPlay(std::string_view label) { gotoAndPlay(requireLabel(label)); }
    void gotoAndStop(std::string_view label) { gotoAndStop(requireLabel(label)); }

    std::vector<std::string> labels() const;
    std::optional<int> frameOf(std::string_view label) const;

    /// Runs the function whenever the clip arrives at the frame, in place of any earlier script of that frame, and for
    /// as long as the owner lives. Throws SymbolError for a frame that the clip lacks.
    template<std::derived_from<Owner> Self, class Function>
    void setFrameScript(int frame, Self* owner, Function function)
    {
        newScript(frame).add(owner, std::move(function));
    }

protected:
    Ref<DisplayObject> childNamed(std::string_view name) const override;
    std::string description() const override;

private:
    friend class Actor;

    void setPlaying(bool isPlaying);
    void advance();
    void jump(int frame, bool playOn);
    int requireLabel(std::string_view label) const;

    /// Brings the children in line with a frame: the clip's own, or for a group that of the clip around it.
    void show(int frame);
    int indexForLayer(std::size_t layer) const;

    Signal<>& newScript(int frame);
    void runDueScript();

    Ref<const Timeline> _timeline;
    std::vector<Ref<Actor>> _actors; ///< One for each layer; null outside its span.
    std::map<int, Ref<Signal<>>> _scripts;
    int _frame = 1;
    int _shownFrame = 0;
    bool _isPlaying = false;
    bool _isScriptDue = true;
    /// After the children of frame 1 first came.
    std::optional<unsigned> _madeRevision;
    bool _hasShown = false;
};

/// Stops every clip below the container and below its mask, each on its current frame. The container itself plays on.
void stopChildren(const Sprite& container);

}
