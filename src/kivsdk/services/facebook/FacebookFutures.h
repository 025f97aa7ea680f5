#pragma once

#include "base/Future.h"
#include "kivsdk/natives/IFacebook.h"

namespace ombrix {

/// Completes `outcome`, or fails it with "CANCELLED_BY_USER" or the social network's own error.
IFacebook::Callbacks loginCallbacksFor(const TriggerFuture<Unit>& outcome);

/// Completes `answer` with whatever the social network says, null included.
IFacebook::AnswerCallback answerCallbackFor(const TriggerFuture<Json>& answer);

Future<Json> fetchMyFacebookProfile();

}
