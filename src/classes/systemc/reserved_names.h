// The names that C++ and the headers of a generated model take for themselves.
#pragma once

#include <string_view>

namespace yelt {

// Whether the name is unusable in any scope: a keyword, a macro, or a name that begins with "__" or with '_' and a
// capital. No suffix frees a name of those two forms.
bool IsReservedWord(std::string_view name);

// Whether the name followed by an underscore is a reserved word.
bool IsReservedWithSuffix(std::string_view name);

// Whether a reserved word, or a name that the generated code calls without qualification or that a module must not
// hide: names of SystemC, the runtime and the C library.
bool IsTakenByModels(std::string_view name);

// Whether a name that is no reserved word is declared at global scope, so that no class can have it.
bool IsGlobalName(std::string_view name);

// Whether a name is a member of sc_module, which an unqualified name in a member function of a module finds first.
bool IsModuleMember(std::string_view name);

}  // namespace yelt
