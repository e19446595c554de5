// The writer of one VDML file.
#pragma once

#include <string>
#include <string_view>

#include "classes/data/file_buffer.h"
#include "support/files.h"

namespace yelt {

class XMLBuffer final : public FileBuffer {
public:
    explicit XMLBuffer(std::string path);

    // Whether the file is complete. If it is not, an error has been reported.
    bool Close();

    void WriteParam(std::string_view name, const ParamValue& value, int ownerId, ValueType type) override;
    // Nothing reads a VDML file.
    ParamValue ReadParam(std::string_view, int, ValueType) override { return {}; }
    void WriteObjectRef(int id) override;
    void BeginClass(std::string_view) override {}
    void BeginObject(NodeKind kind, int id, int otherOwners) override;
    void EndObject(NodeKind kind) override;
    void EndClass() override {}
    void EndParam() override;

private:
    void Flush();

    OutputFile file;
    std::string pending;
};

}  // namespace yelt
