// Building text from pieces: strings, characters and integers; and knowing whether it names the runtime.
#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace yelt {

// Whether the text made while it is the innermost one names the runtime, whose header a file that holds such a text
// must include. The runtime's names are spelled only by Runtime, which marks it, and a value that holds one marks it
// again where it is written, as it may have been made for another file. At its end it passes the mark to the one
// around it, unless the text is thrown away: a file includes the header for what it holds, not for what was tried.
class RuntimeUse {
public:
    RuntimeUse() : outer(innermost) { innermost = this; }
    RuntimeUse(const RuntimeUse&) = delete;
    RuntimeUse& operator=(const RuntimeUse&) = delete;
    ~RuntimeUse() {
        innermost = outer;
        if (outer && isNamed && !isForgotten) outer->isNamed = true;
    }

    bool IsNamed() const { return isNamed; }
    void Forget() { isForgotten = true; }

    static void Note() {
        if (innermost) innermost->isNamed = true;
    }

private:
    inline static RuntimeUse* innermost = nullptr;  // the generator runs on one thread, as its effort does
    RuntimeUse* outer;
    bool isNamed = false;
    bool isForgotten = false;
};

// The texts made while it lives are not written, so their names of the runtime mark nothing.
class UnwrittenText {
public:
    UnwrittenText() { use.Forget(); }

private:
    RuntimeUse use;
};

// A name of the runtime, as `yelt::name`. It is spelled in place: a netlist names the runtime in every gate's call.
class RuntimeName {
public:
    explicit RuntimeName(std::string_view name);

    operator std::string_view() const { return {spelled.data(), size}; }

private:
    std::array<char, 40> spelled;  // the runtime's names are short
    std::size_t size;
};

inline RuntimeName Runtime(std::string_view name) { return RuntimeName(name); }

// A text that is written later, perhaps into another file, with whether it names the runtime. Writing it marks the
// text that it becomes part of.
struct KeptText {
    bool IsEmpty() const { return text.empty(); }

    std::string text;
    bool namesRuntime = false;
};

// The characters of one piece. Those of a character or an integer last as long as this object does.
class Spelling {
public:
    template <class Piece>
    explicit Spelling(const Piece& piece) {
        if constexpr (std::is_same_v<Piece, char>) {
            text = {&piece, 1};
        } else if constexpr (std::is_same_v<Piece, KeptText>) {
            text = piece.text;
            if (piece.namesRuntime) RuntimeUse::Note();
        } else if constexpr (std::is_integral_v<Piece>) {
            const char* end = std::to_chars(digits.begin(), digits.end(), +piece).ptr;
            text = {digits.data(), static_cast<std::size_t>(end - digits.data())};
        } else {
            text = piece;
        }
    }

    std::string_view text;

private:
    std::array<char, 20> digits;
};

// Grows the text at most once.
void AppendAll(std::string& text, std::initializer_list<std::string_view> pieces);

template <class... Pieces>
void Append(std::string& text, const Pieces&... pieces) {
    AppendAll(text, {Spelling(pieces).text...});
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

    // Adds the text of another output, which is left empty. One of megabytes that has room for the text so far takes
    // it in, so that the two are never held at once.
    void Take(Output other) {
        if (other.text.capacity() - other.text.size() < text.size()) return Add(other.text);
        other.text.insert(0, text);
        text.swap(other.text);
    }

    void Insert(std::size_t position, std::string_view piece) { text.insert(position, piece); }
    void Reserve(std::size_t size) { text.reserve(size); }
    void Clear() { text.clear(); }
    bool IsEmpty() const { return text.empty(); }
    std::size_t Size() const { return text.size(); }
    const std::string& Text() const { return text; }
    // Gives the text away, where it is complete, rather than copy megabytes of it. The output is left empty.
    std::string Release() { return std::exchange(text, {}); }

private:
    static constexpr int deepestIndent = 64;

    std::string text;
};

}  // namespace yelt
