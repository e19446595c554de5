#include "classes/systemc/reserved_names.h"

#include <gtest/gtest.h>

namespace yelt {
namespace {

TEST(ReservedNames, KeywordsAndMacrosAreTakenEverywhere) {
    for (const char* name :
         {"alignas", "xor_eq", "requires", "EOF", "errno", "assert", "linux", "SC_CTOR", "__x", "_X"}) {
        EXPECT_TRUE(IsReservedWord(name)) << name;
    }
}

TEST(ReservedNames, GlobalNamesAreStillFreeForMembers) {
    for (const char* name : {"div", "clock", "index", "hex", "y0", "stdin", "std", "sc_signal", "SC_NS"}) {
        EXPECT_TRUE(IsGlobalName(name) && !IsReservedWord(name)) << name;
    }
}

TEST(ReservedNames, OtherNamesAreFree) {
    for (const char* name : {"counter", "data", "value", "sc_mine", "SC_MINE", "_", "_x", "a__b", ""}) {
        EXPECT_FALSE(IsGlobalName(name) || IsReservedWord(name)) << name;
    }
}

}  // namespace
}  // namespace yelt
