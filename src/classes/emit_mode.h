// The pieces of SystemC text that a node can be asked for.
#pragma once

namespace yelt {

enum class EmitMode { DeclareMember = 0 };

}  // namespace yelt
