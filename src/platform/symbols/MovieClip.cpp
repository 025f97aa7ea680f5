/*
 * Plays a timeline by keeping one actor for each layer whose span covers the frame shown, and
 * adding or removing that actor's object as a child when the span begins or ends. Frames change in
 * two ways: each ADVANCE event moves a playing clip on by one, and a jump goes straight to a
 * frame. Both bring the children in line before the new frame's script runs, at once after a jump
 * but on RUN_SCRIPTS after an advance. _isScriptDue is shared by both paths, so one arrival runs a
 * script once at most.
 */
#include "platform/symbols/MovieClip.h"

#include "platform/symbols/Actor.h"
#include "platform/symbols/SymbolError.h"
#include "platform/symbols/SymbolLibrary.h"

#include <fmt/format.h>

#include <ranges>

namespace ombrix {

namespace {

/// Whether the timeline and those within it hold only drawings: no text, which follows the language, and no art.
bool onlyDraws(const Timeline& timeline)
{
    return std::ranges::all_of(timeline.layers, [](const Layer& layer) {
        if (const auto* inner = std::get_if<std::shared_ptr<const Timeline>>(&layer.content))
            return onlyDraws(**inner);
        return std::holds_alternative<FigureDesign>(layer.content);
    });
}

}

MovieClip::MovieClip(std::string_view symbol)
    : MovieClip(SymbolLibrary::instance().timeline(symbol))
{
}

MovieClip::MovieClip(Ref<const Timeline> timeline)
    : _timeline(std::move(timeline))
    , _actors(_timeline->layers.size())
{
    // A group stops after its bounds and grid: it does not play by itself, and its children wait
    // for a show() with the outer clip's frame.
    setFixedBounds(_timeline->box);
    setScale9Grid(_timeline->sliceGrid);
    if (_timeline->followsParent)
        return;
    setPlaying(!_timeline->stops.contains(1));
    show(1);
}

MovieClip::~MovieClip() = default;

std::string MovieClip::className() const
{
    return typeid(*this) == typeid(MovieClip) && _timeline->isSymbol ? _timeline->symbol : Sprite::className();
}

const void* MovieClip::look() const
{
    // _madeRevision stays empty when the first frame shown was not 1, and an empty optional equals
    // no revision, so such a clip has no look.
    const bool isUntouched = typeid(*this) == typeid(MovieClip) && !tint() && _madeRevision == paintRevision();
    return isUntouched && onlyDraws(*_timeline) ? _timeline.get() : nullptr;
}

std::string MovieClip::description() const
{
    const auto part = _timeline->isSymbol ? "" : fmt::format("\"{}\" of ", name());
    return fmt::format("{}: {}{}, on frame {},", _timeline->file, part, _timeline->symbol, _shownFrame);
}

Ref<DisplayObject> MovieClip::childNamed(std::string_view name) const
{
    if (auto direct = Sprite::childNamed(name))
        return direct;
    // A direct child wins. Otherwise unnamed clips are searched depth first in layer order, and a
    // named clip is never looked through.
    for (const auto& actor : _actors) {
        const auto inner = actor ? as<MovieClip>(actor->object()) : nullptr;
        if (auto found = inner && inner->name().empty() ? inner->childNamed(name) : nullptr)
            return found;
    }
    return nullptr;
}

int MovieClip::totalFrames() const
{
    return _timeline->frameCount;
}

std::vector<std::string> MovieClip::labels() const
{
    std::vector<std::string> names;
    std::ranges::transform(_timeline->labels, std::back_inserter(names), &FrameLabel::name);
    return names;
}

std::optional<int> MovieClip::frameOf(std::string_view label) const
{
    const auto found = std::ranges::find(_timeline->labels, label, &FrameLabel::name);
    return found == _timeline->labels.end() ? std::nullopt : std::optional(found->frame);
}

int MovieClip::requireLabel(std::string_view label) const
{
    if (const auto frame = frameOf(label))
        return *frame;
    throw SymbolError(fmt::format("{} has no label \"{}\"", description(), label));
}

void MovieClip::setPlaying(bool isPlaying)
{
    // A clip of one frame never plays, whatever is asked. The exchange below keeps the ADVANCE
    // listener from being added or removed twice.
    isPlaying = isPlaying && totalFrames() > 1;
    if (std::exchange(_isPlaying, isPlaying) == isPlaying)
        return;
    if (isPlaying)
        on(Event::ADVANCE, this, &MovieClip::advance);
    else
        off(Event::ADVANCE, this, &MovieClip::advance);
}

void MovieClip::advance()
{
    // A new clip has not yet had its turn to run the script of frame 1, which may stop it or send it elsewhere.
    const int frameBefore = _frame;
    // If this script jumps from frame 1 to 5, _frame no longer matches and the turn ends, so that
    // 5 is not stepped over to 6.
    runDueScript();
    if (!_isPlaying || _frame != frameBefore)
        return;

    // With 10 frames and a loopStart of 4, frame 10 is followed by 4.
    _frame = _frame < totalFrames() ? _frame + 1 : _timeline->loopStart;
    if (_timeline->stops.contains(_frame))
        stop();
    _isScriptDue = _scripts.contains(_frame);
    if (_isScriptDue)
        once(Event::RUN_SCRIPTS, this, &MovieClip::runDueScript);
    show(_frame);
}

void MovieClip::jump(int frame, bool playOn)
{
    // Listeners and scripts run below may drop the last reference to this clip.
    const auto keepAlive = retain(this);
    frame = std::clamp(frame, 1, totalFrames());
    // Set before the script runs, so that a stop() or play() in the script has the last word.
    setPlaying(playOn);
    if (std::exchange(_frame, frame) != frame) {
        _isScriptDue = true;
        show(frame);
    }
    runDueScript();
}

void MovieClip::show(int frame)
{
    // Children that come or go send events, whose listeners may jump again: hence the member, read anew for each layer.
    _shownFrame = frame;
    for (std::size_t index = 0; index < _actors.size(); ++index) {
        const auto& layer = _timeline->layers[index];
        // This copy keeps the actor alive after its slot is cleared. Slots are cleared or filled
        // before the child is removed or added, so a jump from a listener finds them up to date
        // and does not make or remove the object twice.
        auto actor = _actors[index];
        if (!layer.existsOn(_shownFrame)) {
            if (!std::exchange(_actors[index], nullptr))
                continue;
            if (mask() == actor->object())
                setMask(nullptr);
            removeChild(actor->object());
        } else if (actor) {
            actor->show(_shownFrame);
        } else {
            actor = _actors[index] = std::make_shared<Actor>(layer, _shownFrame);
            if (layer.masksParent)
                setMask(actor->object());
            addChildAt(actor->object(), indexForLayer(index));
        }
    }
    // A group shows its first frame only where the clip around it starts there too.
    if (!_hasShown && frame == 1)
        _madeRevision = paintRevision();
    _hasShown = true;
}

int MovieClip::indexForLayer(std::size_t layer) const
{
    // Code may have added, moved or removed children, so a newcomer goes by the nearest of the symbol's own.
    const auto indexOf
        = [this](std::size_t other) { return _actors[other] ? childIndex(*_actors[other]->object()) : -1; };
    // With layer 0 at child index 0 and layer 1 empty, a newcomer on layer 2 goes to index 1.
    // Layers above are tried only when none below has a child here.
    for (auto below = layer; below-- > 0;) {
        if (const int index = indexOf(below); index >= 0)
            return index + 1;
    }
    for (auto above = layer + 1; above < _actors.size(); ++above) {
        if (const int index = indexOf(above); index >= 0)
            return index;
    }
    return 0;
}

Signal<>& MovieClip::newScript(int frame)
{
    if (frame < 1 || frame > totalFrames())
        throw SymbolError(fmt::format("{} has no frame {} for a script", description(), frame));
    // A script set while its frame is still due, as frame 1 is on a new clip, runs on the next
    // RUN_SCRIPTS instead of waiting for another arrival.
    if (frame == _frame && _isScriptDue)
        once(Event::RUN_SCRIPTS, this, &MovieClip::runDueScript);
    return *(_scripts[frame] = std::make_shared<Signal<>>());
}

void MovieClip::runDueScript()
{
    // The flag is cleared first, so a script that calls back into this clip does not start itself
    // again. A frame without a script uses it up too.
    if (!std::exchange(_isScriptDue, false) || !_scripts.contains(_frame))
        return;
    const auto script = _scripts[_frame]; // It may replace itself.
    script->dispatch();
}

void stopChildren(const Sprite& container)
{
    if (const auto mask = as<Sprite>(container.mask()))
        stopChildren(*mask);
    const auto children = container.children();
    for (const auto& child : children | std::views::reverse) {
        if (const auto clip = as<MovieClip>(child))
            clip->stop();
        if (const auto sprite = as<Sprite>(child))
            stopChildren(*sprite);
    }
}

}
