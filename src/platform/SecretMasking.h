#pragma once

#include "base/Url.h"

namespace ombrix {

/// The text made fit for a log: the values of tokens, password digests, keys and real-time channels read "***". It
/// understands JSON at any depth, JSON inside JSON texts, addresses and forms. Broken JSON is cut at its first secret.
std::string maskSecrets(std::string_view text);

FormFields maskSecretFields(FormFields fields);

}
