#pragma once

#include "kivsdk/core/ModelKind.h"

namespace ombrix::MessageKinds {

/// Lets the database rebuild every kind of message.
void registerAll();

/// The kind that a back-end's message record calls for; null for an unknown "type".
const ModelKind* kindOf(const Json& record);

}
