/*
 * Builds the display object for a layer and keeps it in step with the frame. The constructor picks
 * the create() overload for the layer's content, sets the properties that stay fixed, then applies
 * content and pose; show() repeats these two for later frames. Text colour, pose and tint go
 * through drive(), which compares a property with the value it was last given, so one that other
 * code has changed is left to that code.
 */
#include "platform/symbols/Actor.h"

#include "base/Text.h"
#include "platform/symbols/Art.h"
#include "platform/symbols/MovieClip.h"
#include "platform/symbols/SymbolLibrary.h"

namespace ombrix {

namespace {

/// Long translations shrink, but to no less than this share of their size.
constexpr double SMALLEST_TEXT_SHARE = 0.6;

Paint flatPaint(const Rgba& color)
{
    return { color.rgb(), color.alpha };
}

// The figure must have a gradientEnd, which draw() checks before it calls this.
Paint gradientPaint(const FigureDesign& figure, const Rgba& start, const Path& outline)
{
    const auto box = Shape(outline).contentBounds();
    std::vector<Paint::Stop> stops { { 0, start.rgb(), start.alpha },
        { 1, figure.gradientEnd->rgb(), figure.gradientEnd->alpha } };
    // Without an angle the gradient runs outwards from the centre to half the longer side: 50 for
    // a box of 100 by 40.
    if (!figure.gradientAngle)
        return Paint::radial(box.center(), std::max(box.width, box.height) / 2, std::move(stops));
    const auto direction = Matrix::rotation(*figure.gradientAngle).map({ 1, 0 });
    // Half the box's extent along the direction. For 100 by 40 and the direction (0, 1) it is 20,
    // so the gradient spans the height exactly.
    const auto reach = direction * ((std::abs(direction.x) * box.width + std::abs(direction.y) * box.height) / 2);
    return Paint::linear(box.center() - reach, box.center() + reach, std::move(stops));
}

void draw(Graphics& graphics, const FigureDesign& figure, int frame)
{
    const auto outline = figure.outlineAt(frame);
    graphics.clear();
    if (figure.fill) {
        const auto color = figure.fill->at(frame);
        if (figure.kind == FigureDesign::Kind::Rays && !figure.gradientEnd)
            graphics.fillRays(figure.raysAt(frame), flatPaint(color));
        else
            graphics.fill(outline, figure.gradientEnd ? gradientPaint(figure, color, outline) : flatPaint(color));
    }
    if (figure.stroke)
        graphics.stroke(outline, flatPaint(figure.stroke->at(frame)), figure.lineWidth);
}

void shrinkToFit(TextField& field, Size room)
{
    const double fullSize = field.defaultFormat().size;
    const auto overflows = [&] { return field.textWidth() > room.width + 1 || field.textHeight() > room.height + 1; };
    // Goes down by 1 until the text fits, with 1 to spare for overflow. From size 21 it tries 20
    // down to 13, as 12 is below the limit of 12.6; text that is still too large then stays at 13.
    for (double size = fullSize - 1; size >= fullSize * SMALLEST_TEXT_SHARE && overflows(); --size)
        field.setFormat({ .size = size });
}

/// Gives a property its next value, unless it no longer has the one that it was last given.
template<class Value, class Getter, class Setter>
void drive(Value& given, const Value& next, Getter get, Setter set)
{
    // If 10 was given and the property now reads 50, other code has set it, and it is left alone
    // until it reads 10 again.
    if (get() != given || next == given)
        return;
    set(next);
    // Read back rather than copied from `next`: if a setter stored a rounded value, the next call
    // would otherwise take it for a change by other code.
    given = get();
}

}

Actor::Actor(const Layer& layer, int frame)
    : _layer(layer)
    , _moves(layer.moves())
{
    _object = std::visit([&](const auto& design) { return create(design, frame); }, layer.content);
    _object->setName(layer.name);
    _object->setHitsAsParent(layer.name.empty());
    _object->setVisible(layer.visible);
    _object->setTouchEnabled(layer.touchable);
    if (const auto sprite = as<Sprite>(_object))
        sprite->setTouchChildren(layer.touchable);
    if (layer.caching == Caching::Moves)
        _object->setCacheAsBitmap(true);
    else if (layer.caching == Caching::Turns)
        _object->setCacheAsTurningBitmap(true);
    // The order matters: the content must show this frame before its centre is measured, and
    // showPose() needs that centre for layers with an entry or exit.
    showContent(frame);
    if (layer.entry || layer.exit)
        _center = _object->contentBounds().center();
    showPose(frame);
}

void Actor::show(int frame)
{
    showContent(frame);
    // A layer without moves keeps the pose that the constructor gave it.
    if (_moves)
        showPose(frame);
}

Ref<DisplayObject> Actor::create(const FigureDesign& figure, int frame)
{
    // Either way the object is a Shape, which the cast in showContent() relies on.
    const Ref<Shape> shape = _layer.name.empty() ? make<Shape>() : make<Sprite>();
    draw(shape->graphics(), figure, frame);
    _drawnFrame = frame;
    return shape;
}

Ref<DisplayObject> Actor::create(const TextDesign& text, int frame)
{
    const auto& library = SymbolLibrary::instance();
    const auto field = make<TextField>(text.format, Size { text.width, text.height });
    field->setTextColor(_textColor = text.color.at(frame).rgb());
    field->setWordWrap(text.wraps);
    field->setMultiline(text.wraps);

    const auto words = text.translationId.empty() ? text.text : library.translate(text.translationId);
    // A field without words returns early, so a sample is neither shrunk nor centred.
    if (words.empty()) {
        if (library.showsSamples())
            field->setText(text.sample);
        return field;
    }
    const Size room { text.width - 2 * TextField::GUTTER, text.height - 2 * TextField::GUTTER };
    field->setText(text.upperCase ? toUpper(words) : words);
    shrinkToFit(*field, room);
    // A text 30 high in a room of 40 drops by 5, which showPose() adds to y. One that is too high
    // stays at the top instead of moving up.
    if (text.centeredVertically)
        _textDrop = std::max(0.0, (room.height - field->textHeight()) / 2);
    return field;
}

Ref<DisplayObject> Actor::create(const ArtDesign& art, int) const
{
    const auto picture = make<Art>(art.source, art.size, art.color.rgb());
    if (_layer.name.empty())
        return picture;
    const auto holder = make<Sprite>();
    holder->addChild(picture);
    return holder;
}

Ref<DisplayObject> Actor::create(const Ref<const Timeline>& timeline, int) const
{
    return make<MovieClip>(timeline);
}

void Actor::showContent(int frame)
{
    // The casts below hold because create() chose the object by the same content type.
    if (const auto* figure = std::get_if<FigureDesign>(&_layer.content); figure && figure->isKeyed()) {
        // A figure drawn anew damages all that it covers, though it looks as it did: a card that only grows now and
        // then would have all of it painted again in every frame.
        if (!figure->looksAlike(frame, _drawnFrame)) {
            draw(static_cast<Shape&>(*_object).graphics(), *figure, frame);
            // Set only when drawn, so that the comparison is with the picture on display and not
            // with the last frame shown.
            _drawnFrame = frame;
        }
    } else if (const auto* text = std::get_if<TextDesign>(&_layer.content); text && text->color.isKeyed()) {
        auto& field = static_cast<TextField&>(*_object);
        drive(_textColor, text->color.at(frame).rgb(), std::bind_front(&TextField::textColor, &field),
            std::bind_front(&TextField::setTextColor, &field));
    } else if (const auto* inner = std::get_if<Ref<const Timeline>>(&_layer.content);
               inner && (*inner)->followsParent) {
        static_cast<MovieClip&>(*_object).show(frame);
    }
}

void Actor::showPose(int frame)
{
    struct Property {
        double Pose::*value;
        double (DisplayObject::*get)() const;
        void (DisplayObject::*set)(double);
    };
    static constexpr Property PROPERTIES[] = {
        { &Pose::x, &DisplayObject::x, &DisplayObject::setX },
        { &Pose::y, &DisplayObject::y, &DisplayObject::setY },
        { &Pose::scaleX, &DisplayObject::scaleX, &DisplayObject::setScaleX },
        { &Pose::scaleY, &DisplayObject::scaleY, &DisplayObject::setScaleY },
        { &Pose::rotation, &DisplayObject::rotation, &DisplayObject::setRotation },
        { &Pose::alpha, &DisplayObject::alpha, &DisplayObject::setAlpha },
    };

    auto* object = _object.get();
    auto pose = _layer.poseAt(frame, _center);
    pose.y += _textDrop;
    // Each property is driven on its own: if other code moves x, then y, scale, rotation and alpha
    // still follow the layer.
    for (const auto& [value, get, set] : PROPERTIES)
        drive(_pose.*value, pose.*value, std::bind_front(get, object), std::bind_front(set, object));

    if (_layer.tint) {
        const auto color = _layer.tint->at(frame);
        // A colour with alpha 0 counts as no tint at all, so frames that differ only in such a
        // colour set nothing.
        const auto tint = color.alpha > 0 ? std::optional(Tint { color.rgb(), color.alpha }) : std::nullopt;
        drive(_tint, tint, std::bind_front(&DisplayObject::tint, object),
            [&](const auto& next) { object->setTint(next); });
    }
}

}
