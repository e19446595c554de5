/*
 * Runs sample names through the predicates for reserved words, global names and names taken by
 * models, and pins down where these sets overlap and where they part. Each failure message carries
 * the name that caused it.
 */
#include "classes/systemc/reserved_names.h"

#include <gtest/gtest.h>

#include <string>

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

TEST(ReservedNames, SuffixedNameIsReservedAsItsSpelling) {
    // The expected value comes from the whole spelling, so "_" is compared as "__" and "SC_MINE"
    // as "SC_MINE_".
    for (const char* name : {"SC_ASSERT", "SC_CHECK_WL", "SC_MINE", "S", "_", "_X", "__x", "_x", "EOF", "x", ""}) {
        EXPECT_EQ(IsReservedWithSuffix(name), IsReservedWord(std::string(name) + '_')) << name;
    }
}

TEST(ReservedNames, ModelsTakeReservedWordsAndTheirOwnNames) {
    for (const char* name : {"alignas", "EOF", "__x", "sc_signal", "wait", "yelt", "printf"}) {
        EXPECT_TRUE(IsTakenByModels(name)) << name;
    }
    // "div" and "index" count as global names above, yet models leave them free.
    for (const char* name : {"counter", "div", "index", "sc_mine", "_x"}) EXPECT_FALSE(IsTakenByModels(name)) << name;
}

}  // namespace
}  // namespace yelt
