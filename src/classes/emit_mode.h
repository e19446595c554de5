// The pieces of SystemC text that a node can be asked for.
#pragma once

namespace yelt {

// A mode can not carry the width and sign of a context. What depends on them (values, targets, port actuals) is
// asked for through the typed operations in systemc/expression.h, assignment.h and port_actuals.h.
enum class EmitMode {
    ArgumentType = -2,       // the type of a task's or function's argument
    DeclareLocal = -1,       // a local variable, a constant member, or an instance's initialiser
    DeclareMember = 0,       // the declaration in the class body, and the definition after it
    RegisterProcess = 1,     // lines of the constructor
    CollectSensitivity = 2,  // " << signal" for each signal read that is not yet in the name list
    EmitStatement = 5,
    EmitValue = 6,               // an expression at its own width
    EmitName = 7,                // a target, as a piece of a process name
    DeclareTemporaries = 25,     // a process's local copies, each recorded in the name list
    DeclareDrivingProcess = 44,  // the process of a net that is declared with a value
    SplitNonblocking = 50,       // the process of a non-blocking assignment under -n
    MarkPass = 80,               // no text: decides what is a signal and what is a thread
    EventExpression = 90,        // the events of the signals read, joined by " | "
};

}  // namespace yelt
