#pragma once

#include "engine/services/SaveValue.h"
#include "game_framework/saves/OrvikSaveStore.h"
#include "game_framework/saves/SaveProperty.h"

#include <memory>

namespace OrvikCore::Game {

template <class T>
class SavePropertyData;

// Base of a record stored whole under one key. R is the record class itself; it lists its
// stored fields in `void SaveFields(Eng::SaveFieldVisitor&)` and carries a `saveStoreAlias`.
// Its setters call DispatchChange, which rewrites the record and announces the change.
template <class R>
class SaveData : public std::enable_shared_from_this<R> {
public:
    void SetSaveProperty(SavePropertyData<R>* property) { _saveProperty = property; }

protected:
    SaveData() { (void)_declared; }
    SaveData(const SaveData&) : SaveData() {}
    SaveData& operator=(const SaveData&) { return *this; }
    ~SaveData() = default;

    // The property that loaded this record; not stored.
    SavePropertyData<R>* saveProperty() const { return _saveProperty; }

    // Nothing to write for a record that no property has loaded.
    void DispatchChange();

private:
    SavePropertyData<R>* _saveProperty = nullptr;
    static inline const bool _declared = OrvikSaveStore::DeclareClass<R>();
};

// A save property whose value is a record of type R (held by shared pointer).
template <class R>
class SavePropertyData : public SaveProperty<std::shared_ptr<R>> {
public:
    using SaveProperty<std::shared_ptr<R>>::SaveProperty;

    ~SavePropertyData() override {
        if (this->_value) this->_value->SetSaveProperty(nullptr);
        if (_defaultValue) _defaultValue->SetSaveProperty(nullptr);
    }

    // Created once; a load of a missing key gives this very record.
    std::shared_ptr<R> defaultValue() override {
        if (!_defaultValue) _defaultValue = CreateDefault();
        return _defaultValue;
    }

    virtual std::shared_ptr<R> CreateDefault() { return std::make_shared<R>(); }

protected:
    void OnLoad() override {
        // A record that could not be read becomes the default record rather than none.
        if (!this->_value) this->_value = defaultValue();
        this->_value->SetSaveProperty(this);
    }

private:
    std::shared_ptr<R> _defaultValue;
};

template <class R>
void SaveData<R>::DispatchChange() {
    SavePropertyData<R>* property = _saveProperty;
    if (!property) return;
    property->Save();
    property->onChange.Dispatch(this->shared_from_this());
}

}  // namespace OrvikCore::Game
