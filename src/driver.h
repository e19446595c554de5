// The stages of a translation, in their order.
#pragma once

namespace yelt {

// Does what `translatorOptions` asks, which names at least one input, and tells whether no error was counted.
// Each call starts afresh.
bool RunTranslation();

}  // namespace yelt
