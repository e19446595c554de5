// The writer of the text of one VDML file, which a file series writes.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "support/file_series.h"

namespace yelt {

class VIR;
class ListNode;

class XMLBuffer final {
public:
    // For the file that the series has begun last.
    explicit XMLBuffer(FileSeries& series);
    XMLBuffer(const XMLBuffer&) = delete;
    XMLBuffer& operator=(const XMLBuffer&) = delete;
    ~XMLBuffer();

    // Writes the node in full the first time, and a reference to it ever after, in this file or a later one.
    void WriteNode(VIR& node);
    // Completes the text, and hands what is left of it to the series.
    void End();

    // The writers of the fields of each kind, which spell what is the same for every node of the kind in whole.
    struct Kinds;

private:
    // The export of a large module is several times the size of its tree, so it is never held whole.
    static constexpr std::size_t capacity = FileSeries::blockRoom;
    // Whether each byte stands for itself in XML, as most bytes of names and numbers do.
    static const std::array<bool, 256> plainBytes;
    // Room for a number, at the least.
    static constexpr std::size_t numberRoom = 24;

    // Makes room for `size` bytes, and gives back where they go. The caller writes there in a local pointer, so that
    // the compiler need not reload the cursor after every byte that it stores, and hands the end back with MoveTo.
    char* Room(std::size_t size) {
        if (static_cast<std::size_t>(end - cursor) < size) Flush();
        return cursor;
    }
    void MoveTo(char* to) { cursor = to; }

    // Checks the room for all the texts at once.
    template <class... Texts>
    void Put(const Texts&... texts) {
        const std::size_t size = (std::string_view(texts).size() + ...);
        if (size > static_cast<std::size_t>(end - cursor)) return (PutLong(texts), ...);
        (Copy(texts), ...);
    }
    // An empty text may have no characters at all, which memcpy must not be given.
    void Copy(std::string_view text) { cursor = std::copy_n(text.data(), text.size(), cursor); }
    // A text of a few bytes, in a few moves rather than a call.
    static char* CopyShortAt(char* to, std::string_view text) {
        const char* from = text.data();
        const std::size_t size = text.size();
        // Two copies that overlap in the middle cover every size from one to twice their width.
        if (size > 16) {
            std::memcpy(to, from, size);
        } else if (size >= 8) {
            std::memcpy(to, from, 8);
            std::memcpy(to + size - 8, from + size - 8, 8);
        } else if (size >= 4) {
            std::memcpy(to, from, 4);
            std::memcpy(to + size - 4, from + size - 4, 4);
        } else if (size != 0) {
            to[0] = from[0];
            to[size / 2] = from[size / 2];
            to[size - 1] = from[size - 1];
        }
        return to + size;
    }
    // Most texts are names and numbers, which are plain all through.
    static bool IsAllPlain(std::string_view text) {
        bool isPlain = true;
        for (const char byte : text) isPlain &= plainBytes[static_cast<unsigned char>(byte)];
        return isPlain;
    }
    static char* NumberAt(char* to, long long number);
    void WriteReference(int id);
    void WriteList(ListNode& list);
    // A text that is long, or that has bytes to escape.
    void PutText(std::string_view text);
    void PutLong(std::string_view text);
    void PutEscaped(std::string_view text);
    void Flush();

    FileSeries& series;
    std::unique_ptr<char[]> pending;
    char* cursor;
    char* end;
};

}  // namespace yelt
