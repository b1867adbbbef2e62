#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace OrvikCore::Game {

// A list of the T components on this object and below it (or a designer-set list), built at the
// first use and then used as a plain list. Changing the list never changes the hierarchy, and a
// later change of the hierarchy does not rebuild the list.
template <class T>
class CachedChildrenList : public Eng::Component {
public:
    using List = std::vector<Eng::Ref<T>>;
    using iterator = typename List::iterator;

    bool UseCustomList() const { return _useCustomList; }

    // The list in use; the first access builds it.
    List& list() {
        if (!_listCached) Cache();
        return *_listCached;
    }
    // With the custom list on, the designer's list itself (not a copy); otherwise a new list of
    // every T here and below in hierarchy order, inactive ones too when _includeInactive is on.
    void Cache() {
        if (_useCustomList) {
            _listCached = &_customList;
            return;
        }
        std::vector<T*> found;
        GetComponentsInChildren(found, _includeInactive);
        _found.assign(found.begin(), found.end());
        _listCached = &_found;
    }

    // Out-of-range indexes fail as std::vector::at does.
    T* operator[](int index) { return list().at(static_cast<std::size_t>(index)).Get(); }
    void Set(int index, T* item) { list().at(static_cast<std::size_t>(index)) = item; }
    int IndexOf(const T* item) {
        const List& l = list();
        for (std::size_t i = 0; i < l.size(); ++i) {
            if (l[i] == item) return static_cast<int>(i);
        }
        return -1;
    }
    void Insert(int index, T* item) {
        List& l = list();
        if (index < 0 || static_cast<std::size_t>(index) > l.size()) throw std::out_of_range("CachedChildrenList::Insert");
        l.insert(l.begin() + index, Eng::Ref<T>(item));
    }
    void RemoveAt(int index) {
        List& l = list();
        if (index < 0 || static_cast<std::size_t>(index) >= l.size()) throw std::out_of_range("CachedChildrenList::RemoveAt");
        l.erase(l.begin() + index);
    }
    int Count() { return static_cast<int>(list().size()); }
    bool IsReadOnly() const { return false; }
    void Add(T* item) { list().emplace_back(item); }
    void Clear() { list().clear(); }
    bool Contains(const T* item) { return IndexOf(item) >= 0; }
    void CopyTo(std::vector<T*>& array, int arrayIndex) {
        const List& l = list();
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) + l.size() > array.size())
            throw std::out_of_range("CachedChildrenList::CopyTo");
        for (std::size_t i = 0; i < l.size(); ++i) array[arrayIndex + i] = l[i].Get();
    }
    bool Remove(const T* item) {
        const int index = IndexOf(item);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }
    void ForEach(const std::function<void(T*)>& action) {
        for (const Eng::Ref<T>& item : list()) action(item.Get());
    }
    iterator begin() { return list().begin(); }
    iterator end() { return list().end(); }

    void Fields(Eng::FieldVisitor& v) override {
        Component::Fields(v);
        v.Field("_includeInactive", _includeInactive);
        v.Field("_useCustomList", _useCustomList);
        v.Field("_customList", _customList);
    }

protected:
    bool _includeInactive = true;
    bool _useCustomList = false;
    List _customList;

private:
    List _found;
    List* _listCached = nullptr;
};

// One component of an owner, fetched at the first request that finds none kept.
template <class T>
class CachedComponent {
public:
    explicit CachedComponent(const Eng::Component* owner) : _owner(owner) {}

    const Eng::Component* owner() const { return _owner; }
    T* value() {
        if (!_value && _owner) _value = _owner->GetComponent<T>();
        return _value.Get();
    }

private:
    const Eng::Component* _owner;
    Eng::Ref<T> _value;
};

}  // namespace OrvikCore::Game
