/*
 * Holds a setting in memory and loads it from the source its subclass names. The subclass supplies
 * source, key and default; Construct stores the two collaborators and loads the value, and
 * SetValueFromSource can load it again later. Readers use the public value directly, so a read
 * does not consult the source.
 */
#pragma once

#include "engine/core/Debug.h"
#include "engine/di/Inject.h"
#include "game_framework/models/CoreModel.h"
#include "game_framework/remoteconfig/RemoteConfigsAdaptController.h"
#include "game_framework/saves/FrameworkSaveData.h"

#include <stdexcept>
#include <string>

namespace OrvikCore::Game {

// Not a template, so Source is one type shared by the properties of every T.
class ConfigPropertyBase : public CoreModel {
public:
    enum class Source { Default = 0, Remote = 1, Saves = 2 };
};

// A model whose value comes from a chosen source: its default, a remote value through the
// adapter, or the saved config-properties record.
template <class T>
class ConfigProperty : public ConfigPropertyBase {
public:
    virtual Source source() const = 0;
    virtual std::string key() const = 0;
    virtual T defaultValue() const = 0;

    // The adapter may be absent, which matters only for Source::Remote. The save data is used only
    // for Source::Saves. Both are stored before the load, which reads them.
    void Construct(Eng::Di::Optional<RemoteConfigsAdaptController> adaptController,
                   ConfigPropertiesSaveData* saveData) {
        remoteConfigsAdaptController = adaptController.get();
        configPropertiesSaveData = saveData;
        SetValueFromSource();
    }

    // Replaces the current value, so one set through SetValue is lost unless the source gives the
    // same.
    void SetValueFromSource() {
        switch (source()) {
            case Source::Saves: value = Saved(); return;
            case Source::Remote:
                if (remoteConfigsAdaptController) {
                    value = remoteConfigsAdaptController->GetConfigValue<T>(key(), defaultValue());
                } else {
                    Eng::Debug::LogWarning(
                        "RemoteConfigsAdaptController is not injected. You should inject it or change source for "
                        "config property " +
                        key() + ". For now default value is returned.");
                    value = defaultValue();
                }
                return;
            case Source::Default: value = defaultValue(); return;
        }
        // Reached only when source() returns a number outside the enum, since every named case
        // returns.
        throw std::out_of_range("source");
    }

    // Neither saves nor signals.
    void SetDefault() { value = defaultValue(); }
    void SetValue(T v) { value = std::move(v); }

    // The value changes even when the source is not Saves; only the saving is left out. With
    // Source::Default and a default of 5, SetValueAndSave(8) leaves 8 in memory and logs a
    // warning, and the next SetValueFromSource brings back 5.
    void SetValueAndSave(T v) {
        value = std::move(v);
        if (source() != Source::Saves) {
            Eng::Debug::LogWarning("Source for config property " + key() + " is not set to Saves.");
            return;
        }
        configPropertiesSaveData->value()->SetValue(key(), Eng::SaveTypedValue::From(value));
    }

    // Value-initialised, so an int property reads 0 until Construct has loaded it.
    T value{};

protected:
    RemoteConfigsAdaptController* remoteConfigsAdaptController = nullptr;
    ConfigPropertiesSaveData* configPropertiesSaveData = nullptr;

private:
    // The saved entry, or the default when there is none or it is of another type (logged).
    T Saved() {
        Eng::SaveTypedValue saved;
        if (!configPropertiesSaveData->value()->TryGetValue(key(), saved)) return defaultValue();
        T stored{};
        // TryGet fails when the entry holds a type other than T, for example after a subclass
        // changed its T but kept its key.
        if (saved.TryGet(stored)) return stored;
        Eng::Debug::LogError("Config property " + key() + " is saved as \"" + saved.typeName() +
                             "\", which it can't read; its default value is used.");
        return defaultValue();
    }
};

}  // namespace OrvikCore::Game
