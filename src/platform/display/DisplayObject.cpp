/*
 * Keeps an object's place, looks and bounds in the display tree, and tells whatever depends on
 * them of a change. A setter that alters the picture ends in reportChange(), which climbs to the
 * top of the tree, dropping cached bounds on its way and marking what to paint; bounds are worked
 * out again only when asked for. Events use the same parent links: propagate() fixes the way up
 * before it calls a listener, and announceStage() carries arrival or departure down to the
 * children.
 */
#include "platform/display/DisplayObject.h"

#include "base/TypeName.h"
#include "platform/display/FrameClock.h"
#include "platform/display/Stage.h"
#include "platform/qt/QtGeometry.h"
#include "platform/qt/Renderer.h"

#include <cmath>
#include <ranges>

namespace ombrix {

namespace {

/// What a measure can differ by from the size that was asked for, through rounding alone.
constexpr double ROUNDING_ERROR = 1e-7;

double preferring(double requested, double measured)
{
    // A width set to 100 reads back as 100 even where the scale yields 99.99999999999999. Once the
    // content or scale changes the size for real, the measured value wins.
    return std::abs(requested - measured) < ROUNDING_ERROR ? requested : measured;
}

}

DisplayObject::~DisplayObject()
{
    if (!_mask)
        return;

    // The mask may stay behind in the tree, where it must not turn into a drawing.
    _mask->_isVisible = false;
    // The mask points back here without owning, so the pointer must go before this object does.
    _mask->setMasked(nullptr);
}

std::string DisplayObject::className() const
{
    return shortTypeName(typeid(*this));
}

Stage* DisplayObject::stage() const
{
    auto* top = const_cast<DisplayObject*>(this);
    while (top->_parent)
        top = top->_parent;
    return typeid(*top) == typeid(Stage) ? static_cast<Stage*>(top) : nullptr;
}

void DisplayObject::removeFromParent()
{
    // The extra reference keeps the object alive while its parent lets go of it.
    if (_parent)
        _parent->removeChild(retain(this));
}

void DisplayObject::place(Point& member, Point value)
{
    if (member == value || !std::isfinite(value.x) || !std::isfinite(value.y))
        return;
    member = value;
    reportChange(isPainted());
}

void DisplayObject::setScale(double x, double y)
{
    // A new scale changes how the slices are painted, so the revision grows. The second counter
    // grows with it, which leaves paintRevision() as it was.
    if (_scale9Grid && _scale != Point { x, y }) {
        ++_paint.revision;
        ++_paint.slicedRescales;
    }
    place(_scale, { x, y });
}

void DisplayObject::setRotation(double degrees)
{
    if (_rotation == degrees || !std::isfinite(degrees))
        return;
    _rotation = degrees;
    reportChange(isPainted());
}

double DisplayObject::width() const
{
    return preferring(_requestedSize.width, bounds().width);
}

double DisplayObject::height() const
{
    return preferring(_requestedSize.height, bounds().height);
}

void DisplayObject::setWidth(double width)
{
    if (!std::isfinite(width))
        return;
    _requestedSize.width = std::max(width, 0.0);
    resize(_requestedSize.width, std::nullopt);
}

void DisplayObject::setHeight(double height)
{
    if (!std::isfinite(height))
        return;
    _requestedSize.height = std::max(height, 0.0);
    resize(std::nullopt, _requestedSize.height);
}

void DisplayObject::setSize(double width, double height)
{
    setWidth(width);
    // On a turned object the height has the last word, as resize() then scales both axes at each
    // call.
    setHeight(height);
}

void DisplayObject::resize(std::optional<double> width, std::optional<double> height)
{
    const auto natural = localBounds();
    if (natural.isEmpty())
        return;
    if (_rotation == 0) {
        // The sign of the scale survives, so a mirrored object stays mirrored: 50 wide at scale
        // -1, it gets scale -2 for a width of 100.
        setScale(width ? std::copysign(*width / natural.width, _scale.x) : _scale.x,
            height ? std::copysign(*height / natural.height, _scale.y) : _scale.y);
        return;
    }

    // Neither scale of a turned object governs one side alone, so it keeps its proportions.
    const double factor = width ? *width / bounds().width : *height / bounds().height;
    setScale(_scale.x * factor, _scale.y * factor);
}

Matrix DisplayObject::matrix() const
{
    // The order is scroll, scale, turn, move. With a scroll rectangle at x 30, a scale of 2 and a
    // position of 100, the content's x 30 lands on 100 and its x 40 on 120.
    auto matrix = Matrix::scaling(_scale.x, _scale.y);
    if (_scrollRect)
        matrix = Matrix::translation(-_scrollRect->x, -_scrollRect->y).then(matrix);
    if (_rotation != 0)
        matrix = matrix.then(Matrix::rotation(_rotation));
    matrix.tx += _position.x;
    matrix.ty += _position.y;
    return matrix;
}

Matrix DisplayObject::globalMatrix() const
{
    return _parent ? matrix().then(_parent->globalMatrix()) : matrix();
}

Point DisplayObject::globalToLocal(Point point) const
{
    const auto inverse = globalMatrix().inverted();
    // An object scaled to 0 has no inverse, and then the answer is the origin.
    return inverse ? inverse->map(point) : Point();
}

Rect DisplayObject::boundsIn(const DisplayObject& space) const
{
    if (&space == this)
        return localBounds();
    const auto inverse = space.globalMatrix().inverted();
    return inverse ? globalMatrix().then(*inverse).mapRect(localBounds()) : Rect();
}

void DisplayObject::setFixedBounds(std::optional<Rect> bounds)
{
    if (std::exchange(_fixedBounds, bounds) != bounds)
        invalidate();
}

Rect DisplayObject::contentBounds() const
{
    if (_fixedBounds)
        return *_fixedBounds;
    // Kept until invalidate() or a change in a descendant resets it. The fixed bounds are asked
    // first and never stored here, so lifting them brings the measured ones back.
    if (!_contentBounds) {
        auto bounds = ownBounds();
        for (const auto& child : childSpan())
            bounds = bounds.united(child->bounds());
        _contentBounds = bounds.isEmpty() ? Rect() : bounds;
    }
    return *_contentBounds;
}

Rect DisplayObject::paintedExtent() const
{
    if (!_paint.extent) {
        // Unlike contentBounds(), this leaves out hidden children, whose paintedBounds() are
        // empty.
        auto extent = ownBounds();
        for (const auto& child : childSpan())
            extent = extent.united(child->paintedBounds());
        _paint.extent = extent;
    }
    return _scale9Grid ? contentBounds() : *_paint.extent;
}

Rect DisplayObject::paintedBounds() const
{
    if (!isPainted())
        return {};
    return matrix().mapRect(_scrollRect ? paintedExtent().intersected(*_scrollRect) : paintedExtent());
}

void DisplayObject::setVisible(bool isVisible)
{
    if (std::exchange(_isVisible, isVisible) != isVisible)
        reportChange(true);
}

bool DisplayObject::isShown() const
{
    return _isVisible && (_parent ? _parent->isShown() : stage() != nullptr);
}

void DisplayObject::setAlpha(double alpha)
{
    if (std::isfinite(alpha) && std::exchange(_alpha, alpha) != alpha)
        reportChange(_isVisible);
}

void DisplayObject::setTint(std::optional<Tint> tint)
{
    if (std::exchange(_tint, tint) != tint)
        invalidate();
}

void DisplayObject::setMask(Ref<DisplayObject> mask)
{
    if (mask == _mask)
        return;
    // The mask is taken from its former object before it is given this one; the other way round,
    // that call would clear the new link.
    if (mask && mask->_masked)
        mask->_masked->setMask(nullptr);
    if (const auto former = std::exchange(_mask, std::move(mask)))
        former->setMasked(nullptr);
    if (_mask)
        _mask->setMasked(this);
    reportChange(isPainted());
}

void DisplayObject::setMasked(DisplayObject* masked)
{
    _masked = masked;
    // Becoming a mask takes the object out of the drawing and ceasing to be one puts it back, so
    // both count as visible changes.
    reportChange(true);
}

Matrix DisplayObject::maskMatrix() const
{
    // Siblings share a parent, so their own matrices suffice. Otherwise both go by way of the top
    // of the tree.
    const bool isSibling = !_mask->_parent || _mask->_parent == _parent;
    const auto toLocal = (isSibling ? matrix() : globalMatrix()).inverted();
    return (isSibling ? _mask->matrix() : _mask->globalMatrix()).then(toLocal.value_or(Matrix()));
}

bool DisplayObject::isWithinMask(Point point) const
{
    if (!_mask)
        return true;
    const auto toMask = maskMatrix().inverted();
    // A mask scaled to 0 has no inverse and lets no point through.
    return toMask && _mask->covers(toMask->map(point));
}

bool DisplayObject::covers(Point point) const
{
    return hitsOwn(point) || std::ranges::any_of(childSpan(), [&](const auto& child) {
        const auto toChild = child->matrix().inverted();
        return toChild && child->covers(toChild->map(point));
    });
}

std::vector<Path> DisplayObject::ownOutlines() const
{
    return { Path::rect(ownBounds()) };
}

void DisplayObject::setScrollRect(std::optional<Rect> rect)
{
    // The sum of all four values is finite only if each of them is.
    if (rect && !std::isfinite(rect->right() + rect->bottom()))
        return;
    if (std::exchange(_scrollRect, rect) != rect)
        reportChange(isPainted());
}

void DisplayObject::setScale9Grid(std::optional<Rect> grid)
{
    if (std::exchange(_scale9Grid, grid) != grid)
        invalidate();
}

void DisplayObject::setCacheAsBitmap(bool isCached)
{
    cacheAsBitmap(isCached, false);
}

void DisplayObject::setCacheAsTurningBitmap(bool isCached)
{
    // Turning the cache off clears the turning flag as well.
    cacheAsBitmap(isCached, isCached);
}

bool DisplayObject::prepareBitmap() const
{
    const auto* stage = this->stage();
    if (!stage || !_isCached)
        return false;
    const double resolution = stage->resolution();
    const auto device = Renderer::stageDevice();
    return Renderer::prepare(*this, toQt(globalMatrix()) * QTransform::fromScale(resolution, resolution), device);
}

void DisplayObject::cacheAsBitmap(bool isCached, bool turns)
{
    if (_isCached == isCached && _cacheTurns == turns)
        return;
    _isCached = isCached;
    _cacheTurns = turns;
    // The old picture goes whenever either flag changes.
    _paint.cache.reset();
    reportChange(isPainted());
}

void DisplayObject::invalidate()
{
    // For a change of the object's own content. A move or a fade calls reportChange() alone, which
    // leaves the object's own revision as it is and raises only those of its ancestors.
    _contentBounds.reset();
    contentChanged();
    reportChange(isPainted());
}

void DisplayObject::contentChanged()
{
    _paint.extent.reset();
    _paint.hasChangedWithin = true;
    ++_paint.revision;
}

void DisplayObject::reportChange(bool shows, bool tellMasked)
{
    // Only the object itself is marked as changed; its ancestors learn through contentChanged()
    // that something within them did.
    _paint.hasChanged = true;
    auto* object = this;
    for (;; object = object->_parent) {
        // A change in a mask, or anywhere inside one, alters what the masked object shows. That
        // report follows no further masks, so two objects that mask each other cannot send it
        // round forever.
        if (tellMasked && object->_masked)
            object->_masked->reportChange(object->_masked->isPainted(), false);
        auto* parent = object->_parent;
        if (!parent)
            break;

        // Bounds count what is hidden, but painting hears nothing of a change behind a hidden ancestor.
        parent->_contentBounds.reset();
        // A nine-slice parent takes its painted extent from contentBounds(), which counts hidden
        // children, so even a hidden change concerns its painting.
        if (shows || parent->_scale9Grid) {
            parent->contentChanged();
            shows = parent->isPainted();
        }
    }
    if (shows && object->stage())
        FrameClock::instance().requestFrame();
}

void DisplayObject::listenerAdded(Kind kind)
{
    for (std::size_t index = 0; index < FrameClock::STEPS.size(); ++index) {
        if (kind != FrameClock::STEPS[index])
            continue;
        auto& clock = FrameClock::instance();
        // An object joins a step of the clock only when it gains a listener for it, and
        // runFrameStep() takes it off once none is left.
        clock.step(index).add(this, [this, index] { runFrameStep(index); });
        clock.requestFrame();
    }
}

void DisplayObject::runFrameStep(std::size_t index)
{
    auto& listeners = *find(FrameClock::STEPS[index], false);
    Event event;
    // Frame events reach this object alone, without capture or bubbling.
    event._target = event._currentTarget = this;
    deliver<Event>(listeners, event);
    if (!listeners.hasListeners())
        FrameClock::instance().step(index).remove(this);
}

bool DisplayObject::propagate(Kind kind, bool bubbles, Delivery delivery, Event& event, const DisplayObject* top)
{
    // The way is fixed, and kept alive, before any listener can change the tree.
    const auto self = retain(this);
    std::vector<std::pair<DisplayObject*, Ref<DisplayObject>>> ancestors;
    // The list runs from the parent upwards and ends with `top`, or with the root where no `top`
    // is met.
    for (auto* object = this; object != top && object->_parent; object = object->_parent)
        ancestors.emplace_back(object->_parent, retain(object->_parent));

    event._target = this;
    const auto visit = [&](DisplayObject* object, bool capture) {
        auto* listeners = object->find(kind, capture);
        // Checked at each object, so a stopped event reaches no further one on the way.
        if (!listeners || event._isStopped)
            return;
        event._currentTarget = object;
        delivery(*listeners, event);
    };

    // For a button in a panel on the stage, the capture listeners of stage and panel come first,
    // then the button's own, and then, if the event bubbles, those of panel and stage.
    for (const auto& ancestor : ancestors | std::views::reverse)
        visit(ancestor.first, true);
    visit(this, false);
    if (bubbles) {
        for (const auto& ancestor : ancestors)
            visit(ancestor.first, false);
    }
    return !event.isDefaultPrevented();
}

void DisplayObject::announceStage(bool isOnStage)
{
    // Remembering the last state keeps an object from hearing the same news twice in a row.
    if (std::exchange(_knowsStage, isOnStage) != isOnStage)
        dispatch(isOnStage ? Event::ADDED_TO_STAGE : Event::REMOVED_FROM_STAGE);

    // A listener may have moved any of these, or this object itself.
    for (const auto& child : std::vector(childSpan().begin(), childSpan().end())) {
        // The loop runs over a copy that holds references, so a child that a listener removes
        // stays alive but is passed over. If a listener moved this object on or off the stage, the
        // remaining children are skipped as well, as this news is out of date.
        if (child->_parent == this && _knowsStage == isOnStage)
            child->announceStage(isOnStage);
    }
}

}
