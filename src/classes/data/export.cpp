// The XML export of a design: one file for each module and primitive.
#include <optional>
#include <unordered_map>

#include "classes/data/xml_buffer.h"
#include "classes/nodes.h"
#include "support/paths.h"

namespace yelt {
namespace {

// Only modules and primitives have a file; a parameter outside them has none.
std::optional<std::string> PathWithoutExtension(const VIR_Declaration& description) {
    const std::string name = EscapeFileName(description.GetNameText());
    if (const auto* module = As<VIR_ModuleDeclaration>(&description)) {
        return Join(module->GetOutputPrefix(), "MOD_", name);
    }
    if (const auto* primitive = As<VIR_UDPDeclaration>(&description)) {
        return Join(primitive->GetOutputPrefix(), "UDP_", name);
    }
    return std::nullopt;
}

}  // namespace

// The files are written and named on other threads while the next ones are made. A file that fails stops the export:
// no later one gets its name.
std::optional<std::string> VIRBase_SourceText::ExportXML() {
    std::unordered_map<std::string, int> uses;
    FileSeries series;
    for (VIR_Declaration* description : Each(GetDescriptionList())) {
        std::optional<std::string> path = PathWithoutExtension(*description);
        if (!path) continue;
        // Only the semantic checks object to two descriptions of one name. No escaped name holds "%_".
        if (const int use = ++uses[*path]; use > 1) Append(*path, "%_", use);
        if (!series.Begin(*path + ".xml")) break;
        XMLBuffer buffer(series);
        buffer.WriteNode(*description);
        buffer.End();
    }
    return series.Finish();
}

}  // namespace yelt
