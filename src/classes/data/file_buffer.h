// The interface through which nodes write and read themselves.
#pragma once

#include <string>
#include <string_view>

#include "classes/field.h"

namespace yelt {

class FileBuffer {
public:
    virtual ~FileBuffer() = default;

    // A child that is present follows its param as an object, and EndParam closes the param.
    virtual void WriteParam(std::string_view name, const ParamValue& value, int ownerId, ValueType type) = 0;
    virtual ParamValue ReadParam(std::string_view name, int ownerId, ValueType type) = 0;
    virtual void WriteObjectRef(int id) = 0;
    virtual void BeginObject(NodeKind kind, int id, int otherOwners) = 0;
    virtual void EndObject(NodeKind kind) = 0;
    virtual void EndParam() = 0;

    // How the nodes write a field and a list's element, child included, through WriteParam. The XML export has writers
    // of its own for each kind.
    void WriteValue(std::string_view name, const FieldView& value, int ownerId, ValueType type);
    void WriteElement(std::size_t index, VIR& element, int ownerId);

    // Appends the value's text. An absent value reads "0".
    static void FormatValue(const ParamValue& value, ValueType type, std::string& text);
    // The value's text, as FormatValue has it. A number is spelled in `scratch`, and other texts are not copied.
    static std::string_view ValueText(const ParamValue& value, ValueType type, std::string& scratch);

    // A blank node for a reader to fill, or none for a kind that readers do not know.
    Ref<VIR> CreateObjectOfKind(NodeKind kind, int id);
};

}  // namespace yelt
