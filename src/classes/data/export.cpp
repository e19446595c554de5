// The XML export of a design: one file for each module and primitive.
#include <memory>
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

void VIRBase_SourceText::ExportXML() {
    std::unordered_map<std::string, int> uses;
    // A file is closed once the next one is written, so that its last writes go on meanwhile. Writing reports nothing:
    // a file that fails still stops the export before any later one is closed, and so before it gets its name.
    std::unique_ptr<XMLBuffer> previous;
    for (VIR_Declaration* description : Each(GetDescriptionList())) {
        std::optional<std::string> path = PathWithoutExtension(*description);
        if (!path) continue;
        // Only the semantic checks object to two descriptions of one name. No escaped name holds "%_".
        if (const int use = ++uses[*path]; use > 1) Append(*path, "%_", use);
        auto buffer = std::make_unique<XMLBuffer>(*path + ".xml");
        buffer->WriteNode(*description);
        buffer->End();
        if (previous && !previous->Close()) return;
        previous = std::move(buffer);
    }
    if (previous) previous->Close();
}

}  // namespace yelt
