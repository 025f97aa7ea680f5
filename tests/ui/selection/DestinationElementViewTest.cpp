/*
 * Lays out real destination tiles on the stage and measures where the last letter of the country
 * name ends, so that names from short to long are held to the same margin.
 */
#include "ui/selection/DestinationElementView.h"
#include "logic/model/Destination.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "support/AppTest.h"
#include "ui/common/DestinationViewModel.h"

namespace ombrix {

namespace {

/// What the look asks between a card's edge and what it holds, at the least.
constexpr double CARD_MARGIN = 16;

using DestinationElementViewTest = AppTest;

}

TEST_F(DestinationElementViewTest, KeepsEvenALongNameClearOfItsCardsEdge)
{
    startPlaying("ada");
    for (const auto* name : { "USA", "Germany", "Australia", "United Kingdom" }) {
        const auto destination = make<Destination>(Json { { "id", "1" }, { "name", name } });
        const auto tile = Stage::instance().add<DestinationElementView>(make<DestinationViewModel>(destination));
        const auto country = tile->textField("country");
        // The byte count minus one is the index of the last character only because these names are
        // plain ASCII: for "USA" it is 2.
        const auto last = country->charBounds(static_cast<int>(country->text().size()) - 1).value();
        // Both edges are converted to stage coordinates, as the field and the card each have their
        // own.
        EXPECT_LE(
            country->localToGlobal({ last.right(), last.y }).x, tile->childAt(0)->stageBounds().right() - CARD_MARGIN)
            << name;
        tile->removeFromParent();
    }
}

}
