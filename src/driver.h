// The stages of a translation, in their order.
#pragma once

namespace yelt {

// Freeing a large design node by node takes a tenth of the run, and is wasted on a process that is about to end.
enum class Cleanup { FreeDesign, LeaveToExit };

// Does what `translatorOptions` asks, which names at least one input, and tells whether no error was counted.
// Each call starts afresh.
bool RunTranslation(Cleanup cleanup = Cleanup::FreeDesign);

}  // namespace yelt
