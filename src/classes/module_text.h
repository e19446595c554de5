// What the items of a module share while its class is written: its names and its text buffers.
#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "support/name_list.h"
#include "support/output.h"

namespace yelt {

// The names that are taken in one C++ scope.
class NameSpace {
public:
    void Reserve(std::size_t count) { taken.Reserve(count); }
    // Whether the name was free.
    bool Claim(const std::string& name) { return taken.Add(name); }
    bool IsTaken(const std::string& name) const { return taken.Contains(name); }

    // The wanted name, with a suffix if it is taken or reserved.
    std::string Fresh(std::string wanted);

    // As Fresh, but a name that is asked for again with the same purpose is the same.
    const std::string& Shared(const std::string& wanted, const std::string& purpose = {});
    struct Sharing {
        const std::string& name;
        bool isNew;  // asked for the first time
    };
    // As Shared, for the purpose that the pieces spell together.
    Sharing Share(const std::string& wanted, std::initializer_list<std::string_view> purpose);

private:
    NameList taken;
    std::unordered_map<std::string, int> lastSuffix;
    // What each shared name was asked for, and in the same order the names, which stay where they are.
    NameList sharingKeys;
    std::deque<std::string> sharedNames;
    std::string key;  // the room that every key is spelled in
};

struct ModuleText {
    std::string templateHeader;
    std::string templateArguments;
    Output temporarySignals;
    NameList temporarySignalNames;
    Output signalHandlerBody;
    NameList signalHandlerCopies;
    Output signalHandlerSensitivity;
    NameList sensitivityNames;
    Output driverRegistrations;  // of the processes that carry a port's output to a four-state net
    Output initialValues;
    NameList instanceHeaders;
    // The description whose header was added last: the instances of a bus are of one module.
    const void* lastInstantiated = nullptr;
    NameList objectNames;             // of the instances, in SystemC's hierarchy
    std::string gateTable;            // the member that holds the gates, once one is written
    std::string gateArguments;        // of the calls that add them, one after another
    bool isPlaceholderTaken = false;  // the wire YELT_NOT_CONNECTED has its one port
};

}  // namespace yelt
