#pragma once

#include "engine/core/Debug.h"
#include "engine/services/SaveStore.h"
#include "signals_toolkit/signals/TheSignal.h"

#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace OrvikCore::Game {

class SavePropertyBase {
public:
    virtual ~SavePropertyBase() = default;
};

// One value of the save file seen as an object: a key and a default; it loads itself at the
// first read, writes itself at every assignment and announces every assignment on `onChange`.
template <class T>
class SaveProperty : public SavePropertyBase {
public:
    explicit SaveProperty(std::shared_ptr<Eng::ISaveStore> store) : _store(std::move(store)) {}
    SaveProperty(const SaveProperty&) = delete;
    SaveProperty& operator=(const SaveProperty&) = delete;

    virtual std::string_view key() const = 0;
    virtual T defaultValue() = 0;

    const T& value() {
        if (!_loaded) Load();
        return _value;
    }

    // Assigns, writes (unless saving is off) and dispatches `onChange`, also when the value is
    // unchanged. It does not count as a load: the first read still loads.
    void value(T v) {
        _value = std::move(v);
        Save();
        const T current = _value;  // a handler may assign again
        onChange.Dispatch(current);
    }

    // Writes the value as held, without loading first.
    void Save() {
        if (!allowToSave) return;
        _store->Save(key(), _value);
        OnSave();
    }

    void Load() {
        _loaded = true;
        try {
            _value = _store->Load(key(), defaultValue());
        } catch (const std::exception& e) {
            Eng::Debug::LogError(e.what());
        }
        OnLoad();
    }

    // While false, assignments are not written.
    bool allowToSave = true;
    OrvikSignals::TheSignal<T> onChange;

protected:
    virtual void OnSave() {}
    virtual void OnLoad() {}

    T _value{};

private:
    std::shared_ptr<Eng::ISaveStore> _store;
    bool _loaded = false;
};

// A save property whose key is known only at run time.
template <class T>
class TheSaveProperty : public SaveProperty<T> {
public:
    TheSaveProperty(std::shared_ptr<Eng::ISaveStore> store, std::string key, T defaultValue)
        : SaveProperty<T>(std::move(store)), _key(std::move(key)), _defaultValue(std::move(defaultValue)) {}

    std::string_view key() const override { return _key; }
    T defaultValue() override { return _defaultValue; }

private:
    std::string _key;
    T _defaultValue;
};

}  // namespace OrvikCore::Game
