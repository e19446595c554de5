// The writer of one VDML file.
#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "classes/data/file_buffer.h"
#include "support/files.h"

namespace yelt {

struct KindTags;

class XMLBuffer final : public FileBuffer {
public:
    explicit XMLBuffer(std::string path);
    XMLBuffer(const XMLBuffer&) = delete;
    XMLBuffer& operator=(const XMLBuffer&) = delete;
    ~XMLBuffer() override;

    // Completes the text, and starts writing what is left of it.
    void End();
    // Whether the file is complete. If it is not, an error has been reported.
    bool Close();

    void WriteParam(std::string_view name, const ParamValue& value, int ownerId, ValueType type) override;
    // Nothing reads a VDML file.
    ParamValue ReadParam(std::string_view, int, ValueType) override { return {}; }
    void WriteObjectRef(int id) override;
    void BeginObject(NodeKind kind, int id, int otherOwners) override;
    void EndObject(NodeKind kind) override;
    void EndParam() override;
    void WriteValue(std::string_view name, const FieldView& value, int ownerId, ValueType type) override;
    void WriteElement(std::size_t index, VIR& element, int ownerId) override;

private:
    // The export of a large module is several times the size of its tree, so it is never held whole.
    static constexpr std::size_t capacity = OutputFile::blockRoom;
    // Room for a number, at the least.
    static constexpr std::size_t numberRoom = 24;

    // Checks the room for all the texts at once.
    template <class... Texts>
    void Put(const Texts&... texts) {
        const std::size_t size = (std::string_view(texts).size() + ...);
        if (size > capacity - used) return (PutLong(texts), ...);
        (Copy(texts), ...);
    }
    // An empty text may have no characters at all, which memcpy must not be given.
    void Copy(std::string_view text) {
        std::copy_n(text.data(), text.size(), pending.get() + used);
        used += text.size();
    }
    // Writing at a place where the caller has made room, each gives back the end of what it wrote. Where the buffer
    // is held in a local pointer, the compiler need not reload it after every byte that it stores.
    char* Cursor() const { return pending.get() + used; }
    void MoveTo(const char* end) { used = static_cast<std::size_t>(end - pending.get()); }
    static char* CopyAt(char* to, std::string_view text) { return std::copy_n(text.data(), text.size(), to); }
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
    static char* NumberAt(char* to, long long number);
    void PutNumberParam(std::string_view name, int number);
    void PutParam(std::string_view name, std::string_view text);
    void PutEscapedParam(std::string_view name, std::string_view text);
    void PutChildParam(std::string_view name, VIR& child);
    void PutLong(std::string_view text);
    void PutNumber(int number);
    void PutEscaped(std::string_view text);
    void Flush();

    OutputFile file;
    const KindTags* kindTags;
    std::unique_ptr<char[]> pending;
    std::size_t used = 0;
};

}  // namespace yelt
