// The state of one parse, and what all grammar actions need: new nodes, lists and the report of syntax errors.
#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <new>
#include <optional>
#include <type_traits>
#include <vector>

#include "parser/node_pool.h"
#include "parser/semantic_values.h"
#include "parser/verilog_lexer.h"
#include "support/message_report.h"
#include "support/syntax_messages.h"

namespace yelt {

// One instance of a module, until the end of its statement.
struct ModuleInstance {
    InstanceName name;
    Connections ports;
};

class verilog_parser {
public:
    explicit verilog_parser(std::string text) : lexer(std::move(text)) {}

    // The root, or none after a counted error.
    Ref<VIR_SourceText> Parse();

    // A node stamped with the place that the scanner has reached.
    template <class Node>
    Node* New() {
        return New<Node>(lexer.GetLocation());
    }

    template <class Node>
    Node* New(SourceLocation location) {
        Node* node = NewUnstamped<Node>();
        node->SetSourceLocation(location);
        return node;
    }

    template <class Node>
    Node* NewUnstamped() {
        return pool.Keep(Node::Create());
    }

    // Most lists that have an element have few. Room for three takes no more of the heap than room for one.
    template <class Element>
    VIR_List<Element>* NewList(Element* first = nullptr) {
        VIR_List<Element>* list = pool.Keep(MakeList<Element>());
        if (first) {
            list->Reserve(3);
            list->Add(first);
        }
        return list;
    }

    // A list whose elements the elaboration takes over, as it does those of a statement of gates or nets.
    template <class Element>
    VIR_List<Element>* NewShortLivedList(Element* first = nullptr) {
        const VIRBase::ShortLived apart;
        return NewList(first);
    }

    // Keeps a record for the stack until the module item that it is part of is complete.
    template <class Record>
    Held<Record> Hold(const Record& record) {
        static_assert(sizeof(Record) <= sizeof(RecordSlot));
        static_assert(alignof(Record) <= alignof(RecordSlot));
        static_assert(std::is_trivially_destructible_v<Record>);
        return Held<Record>(new (records.emplace_back().bytes) Record(record));
    }
    // Once the stack holds none of them.
    void DropRecords() { records.clear(); }

    // The names that are made among the short-lived nodes, by their ids, until the module item that they are part of
    // is complete.
    void NoteShortLived(const VIR& name) { shortLivedNames.push_back(name.GetId()); }
    bool IsShortLived(const VIR& name) const {
        return !shortLivedNames.empty() &&
               (shortLivedNames.back() == name.GetId() ||
                std::binary_search(shortLivedNames.begin(), shortLivedNames.end(), name.GetId()));
    }
    void ForgetShortLived() { shortLivedNames.clear(); }

    // Every construct that can hold another of its sort passes through here. One that is too deep for the later
    // stages ends the parse and yields no node.
    template <class Node>
    Node* Nested(Node* node) {
        return IsTooDeep(*node) ? nullptr : node;
    }

    KeywordLocation GetKeywordLocation() const { return {lexer.GetLocation().fileName, lexer.GetLocation().line}; }

    void NoteSyntaxError(const char* text);
    Absent Reject(const Message& message) { return Reject(message, lexer.GetLocation()); }
    Absent Reject(const Message& message, SourceLocation location);
    // Reports, and reads no further.
    Absent Abandon(const Message& message);
    // Whether recovery may end at this token. To end it there twice could repeat one error for ever.
    bool MayEndRecovery();

    verilog_lexer lexer;
    NodePool pool;
    VIR_SourceText* root = nullptr;
    TimeScale timeScale;
    TimeScale moduleTimeScale;
    NetType defaultNetType = VR_WIRE_NET;
    std::vector<ModuleInstance> moduleInstances;
    std::int64_t replicatedLeaves = 0;

private:
    struct RecordSlot {
        alignas(void*) std::byte bytes[5 * sizeof(void*)];
    };

    bool IsTooDeep(const VIR& node);

    std::deque<RecordSlot> records;
    std::vector<int> shortLivedNames;  // ids grow as nodes are made

    std::optional<SourceLocation> firstSyntaxError;
    std::size_t lastRecoveryToken = 0;
    bool abandoned = false;
};

// An error rule leaves a list or an element absent, which these two bear.
template <class Element, class Node>
VIR_List<Element>* Extend(VIR_List<Element>* list, Node* element) {
    if (list && element) list->Add(element);
    return list;
}

template <class Element>
VIR_List<Element>* Splice(VIR_List<Element>* list, const VIR_List<Element>* more) {
    if (list && more) list->AppendAll(*more);
    return list;
}

}  // namespace yelt
