#include "support/output.h"

#include <cassert>

namespace yelt {

RuntimeName::RuntimeName(std::string_view name) {
    constexpr std::string_view space = "yelt::";
    // Every name is a literal of the generator, far shorter; the bound only keeps a longer one inside the buffer.
    assert(space.size() + name.size() <= spelled.size());
    size = std::min(space.size() + name.size(), spelled.size());
    std::copy(space.begin(), space.end(), spelled.begin());
    std::copy_n(name.begin(), size - space.size(), spelled.begin() + space.size());
    RuntimeUse::Note();
}

// A text of a megabyte or more lies in pages of its own, which cost no memory until they are written. So it grows by
// more at a time than a small one, and is copied, into pages that fault in, less often.
constexpr std::size_t largeText = std::size_t{1} << 20;

void AppendAll(std::string& text, std::initializer_list<std::string_view> pieces) {
    std::size_t size = text.size();
    for (const std::string_view piece : pieces) size += piece.size();
    // A piece may lie in the text itself, so the old characters stay until all are copied. An empty text has none.
    if (size > text.capacity() && !text.empty()) {
        std::string grown;
        grown.reserve(std::max(size, (text.capacity() < largeText ? 2 : 8) * text.capacity()));
        grown = std::string_view(text);
        for (const std::string_view piece : pieces) grown += piece;
        return text.swap(grown);
    }
    if (size > text.capacity()) text.reserve(size);
    for (const std::string_view piece : pieces) {
        // Most pieces are single characters, which need no call.
        if (piece.size() == 1) {
            text.push_back(piece.front());
        } else {
            text.append(piece);
        }
    }
}

}  // namespace yelt
