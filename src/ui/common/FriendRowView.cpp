/*
 * Builds a row from the subclass's symbol and adds a rounded picture, both of which setModel()
 * fills. The symbol must contain the "userName" field, and a later call replaces the earlier
 * person.
 */
#include "ui/common/FriendRowView.h"

#include "logic/presentation/FontManager.h"
#include "logic/presentation/UserProfileDataModel.h"
#include "ui/toolkit/MockupMaskedPicture.h"

namespace ombrix {

FriendRowView::FriendRowView(std::string_view symbol, double pictureRadius, Point picturePosition)
    : MovieClip(symbol)
    , _picture(add<MockupRoundedMaskedPicture>("", pictureRadius))
{
    _picture->setPosition(picturePosition);
}

void FriendRowView::setModel(const UserProfileDataModel& person)
{
    FontManager::setFormatedText(textField("userName"), person.displayName());
    _picture->setPictureUrl(person.profilePicture());
}

}
