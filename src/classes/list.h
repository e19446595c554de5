// List nodes, which hold every repeated construct.
#pragma once

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "classes/node.h"

namespace yelt {

// What lists do alike, whatever their elements. A list owns a share in each element.
class ListNode : public VIR {
public:
    std::size_t GetSize() const { return elements.size(); }
    bool IsEmpty() const { return elements.empty(); }
    VIR& ElementAt(std::size_t index) const { return *elements[index].get(); }
    // Its shares in the elements, for a holder that replaces it: they move out of a list that nothing else holds,
    // which leaves it empty, and are copied from one that something else holds too.
    std::vector<NodeRef> GiveShares() { return GetRefCount() == 1 ? std::exchange(elements, {}) : elements; }

    // Names the elements that are not yet written, not the list.
    void SetName(const std::string& text) override;
    // Ignores order: every element needs some equal in the other list.
    bool CompareFields(const VIR& other) const override;
    void WriteFields(FileBuffer& buffer) const override;
    void ReadFields(FileBuffer& buffer) override;
    void ForEachChild(FunctionRef<void(VIR&)> visit) const override;

protected:
    ListNode() { kind = NodeKind::List; }
    void CopyFields(VIR& copy) const override;

    std::vector<NodeRef> elements;
};

template <>
inline constexpr NodeKind kindOf<ListNode> = NodeKind::List;

// Walks the elements of a list as raw pointers.
template <class Element>
class ListIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = Element*;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = Element*;

    explicit ListIterator(const NodeRef* slot = nullptr) : slot(slot) {}
    Element* operator*() const { return static_cast<Element*>(slot->get()); }
    ListIterator& operator++() {
        ++slot;
        return *this;
    }
    bool operator==(ListIterator other) const { return slot == other.slot; }
    bool operator!=(ListIterator other) const { return slot != other.slot; }

private:
    const NodeRef* slot;
};

template <class Element>
class VIRBase_List : public ListNode {
public:
    Element* GetItem(std::size_t index) const { return static_cast<Element*>(elements[index].get()); }
    Element* GetFront() const { return GetItem(0); }
    Element* GetBack() const { return GetItem(GetSize() - 1); }
    ListIterator<Element> begin() const { return ListIterator<Element>(elements.data()); }
    ListIterator<Element> end() const { return ListIterator<Element>(elements.data() + elements.size()); }

    void Add(Ref<Element> element) { Insert(GetSize(), std::move(element)); }
    // A share that another list of such elements gave up.
    void Add(NodeRef element) {
        assert(element && IsKindOf(element.get()->GetKind(), kindOf<Element>));
        this->elements.push_back(std::move(element));
    }
    void Reserve(std::size_t count) { elements.reserve(count); }
    void AddFront(Ref<Element> element) { Insert(0, std::move(element)); }
    void SetItem(std::size_t index, Ref<Element> element) { elements[index] = std::move(element); }
    void RemoveAt(std::size_t index) { elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(index)); }

    // Whether `existing` was found.
    bool InsertBefore(const Element* existing, Ref<Element> element) {
        const std::size_t index = IndexOf(existing);
        if (index == GetSize()) return false;
        if (element) Insert(index, std::move(element));
        return true;
    }

    void Remove(const Element* element) {
        if (const std::size_t index = IndexOf(element); index < GetSize()) RemoveAt(index);
    }

    // Asks about each element once, from the front.
    template <class Predicate>
    void RemoveIf(Predicate unwanted) {
        const auto test = [&](const NodeRef& slot) { return unwanted(static_cast<Element*>(slot.get())); };
        elements.erase(std::remove_if(elements.begin(), elements.end(), test), elements.end());
    }

    template <class Other>
    void AppendAll(const VIRBase_List<Other>& other) {
        for (Other* element : other) Add(element);
    }

    void PrependAll(std::vector<Ref<Element>> first) {
        elements.insert(elements.begin(), std::make_move_iterator(first.begin()), std::make_move_iterator(first.end()));
    }

private:
    std::size_t IndexOf(const Element* element) const {
        return static_cast<std::size_t>(std::distance(begin(), std::find(begin(), end(), element)));
    }

    void Insert(std::size_t index, Ref<Element> element) {
        assert(element && "existing_element!=NULL");
        elements.insert(elements.begin() + static_cast<std::ptrdiff_t>(index), std::move(element));
    }
};

template <class Element>
Ref<VIR_List<Element>> MakeList() {
    return Ref<VIR_List<Element>>::Adopt(new VIR_List<Element>);
}

template <class Element>
class VIR_List final : public VIRBase_List<Element> {
protected:
    Ref<VIR> CreateBlank() const override { return MakeList<Element>(); }
};

// The elements of a list that may be absent: `for (auto* port : Each(GetListOfPorts()))`.
template <class Element>
class Each {
public:
    explicit Each(const VIR_List<Element>* list) : list(list) {}
    ListIterator<Element> begin() const { return list ? list->begin() : ListIterator<Element>(); }
    ListIterator<Element> end() const { return list ? list->end() : ListIterator<Element>(); }

private:
    const VIR_List<Element>* list;
};

inline std::size_t SizeOf(const ListNode* list) { return list ? list->GetSize() : 0; }

}  // namespace yelt
