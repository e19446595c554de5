// What the marking pass finds out about variables, nets, processes and routines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "classes/node_kind.h"

namespace yelt {

// Tells one writer from several.
struct Writers {
    void Note(const VIR* writer) {
        areMany = areMany || (first && first != writer);
        if (!first) first = writer;
    }

    const VIR* first = nullptr;
    bool areMany = false;
};

struct Usage {
    Writers writers;
    Writers laterWriters;  // those that write after time 0
    int drivers = 0;       // of a net

    bool isDrivenWhole = false;
    bool isShared = false;  // an output whose net has other drivers outside the module
    // A driver, here or in an instance, is not of strong strength.
    bool hasUnusualStrength = false;
    bool hasOpenDriver = false;  // of strength highz0 or highz1
    bool dependsOnStrength = false;
    bool isWrittenInParts = false;
    bool isSetAtStart = false;
    bool isIndexOfTarget = false;  // of a non-blocking assignment
    bool keepsValue = false;       // a local that may be read before it is written
    bool holdsText = false;
    bool isUsedAsBits = false;

    // A signal shows a write only after the delta cycle, and of two writes the later wins. These are the cases in
    // which Verilog differs.
    bool isReadAtOnce = false;
    bool isReadByWriter = false;         // which matters where another process writes it too
    bool isOvertaken = false;            // a blocking assignment follows a non-blocking one
    bool outlivesCopies = false;         // a copy at the top of the writing process would go stale
    bool isScheduledAfterDelay = false;  // a non-blocking assignment can fall on the instant of a clock edge
    bool isScheduledAhead = false;       // `<= #delay` under -n, where it has no process of its own

    bool isTracked = false;  // written through yelt::blocking and yelt::nonblocking, for any of those reasons
};

struct Access {
    enum Kind { Read, Blocking, Nonblocking, Trigger };

    bool IsWrite() const { return kind == Blocking || kind == Nonblocking; }

    VIR_Declaration* variable;
    Kind kind;
};

// A signal that an event control waits for.
struct AwaitedSignal {
    const VIR_EventControl* event;
    VIR_Declaration* signal;

    bool operator==(const AwaitedSignal& other) const { return event == other.event && signal == other.signal; }
};

// What a process, a task or a function does, as its caller needs to know it.
struct Effects {
    std::vector<Access> early;   // before the first wait that is certain
    std::vector<Access> writes;  // all of them
    std::vector<Access> late;    // the writes after the last wait that is certain
    // Those of a routine's event controls that may wait before any other wait, and do not let writes show first:
    // a write of its caller's just before the call would end them.
    std::vector<AwaitedSignal> earlyAwaits;
    bool waits = false;
    bool surelyWaits = false;
    bool hasDelay = false;
    bool showsEachRun = false;  // it prints, counts or triggers, so that one run too many can be seen
};

// An always or initial block.
struct Process {
    std::string name;  // none if it leaves nothing for a process to do
    // The statements that may declare local copies at its top, in the order of the text.
    std::vector<VIR_Statement*> declaring;
    bool needsThread = false;
    bool onlyNonblocking = false;  // under -n, all that it does has processes of its own
    bool isMonitorBlock = false;
    bool showsEachRun = false;
    // Whether its event control wakes it on anything, as found in the period of facts `wakesKeptIn`.
    mutable bool wakes = false;
    mutable std::uint32_t wakesKeptIn = 0;
};

}  // namespace yelt
