#pragma once

#include "engine/di/MemoryPool.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "signals_toolkit/signals/TheSignal.h"

#include <memory>
#include <string>

namespace OrvikCore::Tools::ContainerAddons {

// A pooled particle effect: reports when its effect has stopped (the effect's stop action must be
// Callback, which effect templates carry). Its pools spawn it at a position and take it back by
// themselves when it stops, so nothing returns one by hand.
class ParticleSystemMemoryPoolItem : public Eng::Behaviour, public Eng::IParticleSystemStopped {
public:
    template <class T = ParticleSystemMemoryPoolItem>
    class Pool;

    OrvikSignals::TheSignal<> onStopped;

    // The effect on the same object, looked up on first use and kept.
    Eng::ParticleSystem* particleSystem();

    // The effect's start colour becomes that one colour.
    ParticleSystemMemoryPoolItem* SetMainColor(const Eng::Color& color);
    // The constant of the start-size curve; its mode is left as it is.
    ParticleSystemMemoryPoolItem* SetStartSizeConstant(float value);

    void OnParticleSystemStopped() override { onStopped.Dispatch(); }

private:
    Eng::Ref<Eng::ParticleSystem> _particleSystemCached;
};

// Pool of items of a class derived from the item: spawned at a position, back when they stop.
template <class T>
class ParticleSystemMemoryPoolItem::Pool : public Eng::Di::MemoryPool<T, Eng::Vector3> {
protected:
    void OnCreated(T* item) override { item->sceneObject()->SetActive(false); }
    void OnSpawned(T* item) override {
        item->onStopped.Once([this, item, life = std::weak_ptr<int>(_life)] {
            if (life.expired()) return;  // the pool went with its context
            item->sceneObject()->SetActive(false);
            this->Despawn(item);
        });
    }
    void Reinitialize(Eng::Vector3 position, T* item) override {
        item->transform()->SetPosition(position);
        item->sceneObject()->SetActive(true);
    }

private:
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

// The effect stack's pool: one per effect template, named by the effect's id; items go back under
// the parent the container made them under, wherever a user moved them meanwhile.
template <>
class ParticleSystemMemoryPoolItem::Pool<ParticleSystemMemoryPoolItem>
    : public Eng::Di::MemoryPool<ParticleSystemMemoryPoolItem, Eng::Vector3> {
public:
    explicit Pool(std::string id = {}) : id(std::move(id)) {}
    std::string id;

protected:
    void OnSpawned(ParticleSystemMemoryPoolItem* item) override;
    void OnCreated(ParticleSystemMemoryPoolItem* item) override;
    void Reinitialize(Eng::Vector3 position, ParticleSystemMemoryPoolItem* item) override;

private:
    Eng::Ref<Eng::Transform> _originalParent;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace OrvikCore::Tools::ContainerAddons
