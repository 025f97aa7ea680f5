#pragma once

#include "logic/presentation/UIUtils.h"
#include "ui/toolkit/DynamicPool.h"
#include "ui/toolkit/ScrollList.h"

#include <variant>

// The ready-made lists. Each takes its rows' views from a pool, and shows a row in one with `fill`: a setter of the
// view such as `&FriendRow::setModel`, or a function of the view and the row.

namespace ombrix {

/// Rows of one size, shown in views from a pool.
template<class Row, class View>
RowRenderer<Row> pooledRows(Size size, Ref<DynamicPool<View>> pool, auto fill)
{
    return {
        .bounds =
            [size](const Row&) {
                return Rect { 0, 0, size.width, size.height };
            },
        .create = [pool, fill](const Row& row) -> Ref<DisplayObject> {
            auto view = pool->pop();
            std::invoke(fill, *view, row);
            return view;
        },
        .release = [pool](const Row&, const Ref<DisplayObject>& view) { pool->push(as<View>(view)); },
    };
}

/// People in sections. A row is an `Anchor`, which heads a section, or an `Element`.
///
///     using People = FriendsScrollList<Ref<Person>>;
///     _list = add<People>(People::Rows { "top", ann, bob }, viewport, make<DynamicPool<PersonRow>>(),
///         &PersonRow::setModel, make<DynamicPool<SectionRow>>(), &SectionRow::setTitle);
///     _list->elementClicked.add(this, &PeopleScreen::choose);
template<class Element, class Anchor = std::string>
class FriendsScrollList : public ScrollList<std::variant<Anchor, Element>> {
public:
    using Row = std::variant<Anchor, Element>;

    static constexpr Size ANCHOR_SIZE { UIUtils::DEFAULT_WIDTH, 75 };
    static constexpr Size ELEMENT_SIZE { UIUtils::DEFAULT_WIDTH, 113 };

    FriendsScrollList(std::vector<Row> rows, const Rect& viewport, auto elementPool, auto fillElement, auto anchorPool,
        auto fillAnchor)
        : ScrollList<Row>(ScrollListOrientation::Vertical, std::move(rows), viewport,
            byKind(pooledRows<Anchor>(ANCHOR_SIZE, anchorPool, fillAnchor),
                pooledRows<Element>(ELEMENT_SIZE, elementPool, fillElement)))
    {
        this->clicked.add(this, [this](const ScrollListEvent<Row>& click) {
            if (const auto* element = std::get_if<Element>(&click.data))
                elementClicked.dispatch(*element);
        });
    }

    /// Like `clicked`, without the anchors.
    Signal<Element> elementClicked;

private:
    static RowRenderer<Row> byKind(const RowRenderer<Anchor>& anchors, const RowRenderer<Element>& elements)
    {
        const auto either = [](auto forAnchor, auto forElement) {
            return [forAnchor, forElement](const Row& row, const auto&... view) {
                const auto* anchor = std::get_if<Anchor>(&row);
                return anchor ? forAnchor(*anchor, view...) : forElement(std::get<Element>(row), view...);
            };
        };
        return { either(anchors.bounds, elements.bounds), either(anchors.create, elements.create),
            either(anchors.release, elements.release) };
    }
};

/// Friends to pick from, with a scroll bar.
template<class Row>
class LevelUpInviteFriendScrollList : public ScrollList<Row> {
public:
    LevelUpInviteFriendScrollList(std::vector<Row> rows, const Rect& viewport, auto pool, auto fill, double rowHeight)
        : ScrollList<Row>(ScrollListOrientation::Vertical, std::move(rows), viewport,
            pooledRows<Row>({ UIUtils::DEFAULT_WIDTH, rowHeight }, pool, fill))
    {
        this->scrollController().displayVerticalScrollbar = true;
    }
};

/// A strip of the friends who have been picked. Slots that do not fill it stand at its left.
template<class Row>
class LevelUpFriendSelectedScrollList : public ScrollList<Row> {
public:
    static constexpr double SLOT_HEIGHT = 100;

    LevelUpFriendSelectedScrollList(std::vector<Row> rows, const Rect& viewport, auto pool, auto fill, double slotWidth)
        : LevelUpFriendSelectedScrollList(
            std::move(rows), viewport, pooledRows<Row>({ slotWidth, SLOT_HEIGHT }, pool, fill))
    {
    }

    void addPadding(Ref<DisplayObject> padding) { this->addExtraContent(std::move(padding)); }

protected:
    LevelUpFriendSelectedScrollList(std::vector<Row> rows, const Rect& viewport, RowRenderer<Row> slots)
        : ScrollList<Row>(ScrollListOrientation::Horizontal, std::move(rows), viewport, std::move(slots))
    {
        this->scrollController().displayHorizontalScrollbar = false;
    }
};

/// The same strip on the invite pages, where a null row is a narrow empty slot.
template<class Row>
class InterstitialFriendsSelectedScrollList : public LevelUpFriendSelectedScrollList<Row> {
public:
    static constexpr double EMPTY_SLOT_WIDTH = 30;

    InterstitialFriendsSelectedScrollList(
        std::vector<Row> rows, const Rect& viewport, auto pool, auto fill, double slotWidth)
        : Strip(std::move(rows), viewport, narrowWhenEmpty(pooledRows<Row>({}, pool, fill), slotWidth))
    {
    }

private:
    using Strip = LevelUpFriendSelectedScrollList<Row>;

    static RowRenderer<Row> narrowWhenEmpty(RowRenderer<Row> slots, double slotWidth)
    {
        slots.bounds = [slotWidth](const Row& row) {
            return Rect { 0, 0, row ? slotWidth : EMPTY_SLOT_WIDTH, Strip::SLOT_HEIGHT };
        };
        return slots;
    }
};

}
