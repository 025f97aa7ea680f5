/*
 * Describes the four fields that a reminder adds to KivModel, each under its member name, in one
 * description that is built at the first call and shared by all reminders.
 */
#include "kivsdk/services/account/KivReminder.h"

#include "kivsdk/core/ModelKind.h"

namespace ombrix {

const ModelKind& KivReminder::modelKind()
{
    static const auto kind = ModelKind::describe<KivReminder, KivModel>({
        { "_type", &KivReminder::_type },
        { "_content", &KivReminder::_content },
        { "_deadline", &KivReminder::_deadline },
        { "_error", &KivReminder::_error },
    });
    return kind;
}

}
