#pragma once

namespace ombrix {

/// Marks a service that takes records from the real-time channel.
class IRealTime { };

}
