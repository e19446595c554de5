// Building text from pieces: strings, characters and integers.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>

namespace yelt {

template <class... Pieces>
void Append(std::string& text, const Pieces&... pieces) {
    [[maybe_unused]] const auto append = [&text](const auto& piece) {
        using Piece = std::decay_t<decltype(piece)>;
        if constexpr (std::is_integral_v<Piece> && !std::is_same_v<Piece, char>) {
            text += std::to_string(piece);
        } else {
            text += piece;
        }
    };
    (append(pieces), ...);
}

template <class... Pieces>
std::string Join(const Pieces&... pieces) {
    std::string text;
    Append(text, pieces...);
    return text;
}

// Generated text.
class Output {
public:
    template <class... Pieces>
    void Add(const Pieces&... pieces) {
        Append(text, pieces...);
    }

    // Starts a line. Indentation levels off, or a long else-if chain would be mostly tabs.
    template <class... Pieces>
    void Indented(int indent, const Pieces&... pieces) {
        text.append(static_cast<std::size_t>(std::min(indent, deepestIndent)), '\t');
        Add(pieces...);
    }

    template <class... Pieces>
    void Line(int indent, const Pieces&... pieces) {
        Indented(indent, pieces..., '\n');
    }

    void Insert(std::size_t position, std::string_view piece) { text.insert(position, piece); }
    void Clear() { text.clear(); }
    bool IsEmpty() const { return text.empty(); }
    std::size_t Size() const { return text.size(); }
    const std::string& Text() const { return text; }

private:
    static constexpr int deepestIndent = 64;

    std::string text;
};

}  // namespace yelt
