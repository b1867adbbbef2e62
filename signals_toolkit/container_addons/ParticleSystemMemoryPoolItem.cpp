/*
 * Looks up an item's particle system on demand and runs the default pool's cycle. A new item is
 * switched off and its parent noted; a spawned one gets a stop listener, is placed and switched
 * on; when its effect stops, the listener switches it off, puts it back under the noted parent and
 * despawns it.
 */
#include "signals_toolkit/container_addons/ParticleSystemMemoryPoolItem.h"

#include "engine/data/TypeRegistry.h"

namespace OrvikCore::Tools::ContainerAddons {

ENG_REGISTER_TYPE(ParticleSystemMemoryPoolItem);

Eng::ParticleSystem* ParticleSystemMemoryPoolItem::particleSystem() {
    if (!_particleSystemCached) _particleSystemCached = GetComponent<Eng::ParticleSystem>();
    return _particleSystemCached.Get();
}

ParticleSystemMemoryPoolItem* ParticleSystemMemoryPoolItem::SetMainColor(const Eng::Color& color) {
    if (Eng::ParticleSystem* p = particleSystem()) p->startColor = color;
    return this;
}

ParticleSystemMemoryPoolItem* ParticleSystemMemoryPoolItem::SetStartSizeConstant(float value) {
    if (Eng::ParticleSystem* p = particleSystem()) p->startSize.constant = value;
    return this;
}

using DefaultPool = ParticleSystemMemoryPoolItem::Pool<ParticleSystemMemoryPoolItem>;

void DefaultPool::OnCreated(ParticleSystemMemoryPoolItem* item) {
    item->sceneObject()->SetActive(false);
    // Each new item overwrites this, so the pool counts on all its items being made under one
    // parent.
    _originalParent = item->transform()->parent();
}

void DefaultPool::OnSpawned(ParticleSystemMemoryPoolItem* item) {
    // Once, because every spawn adds a listener; a lasting one would despawn a reused item several
    // times.
    item->onStopped.Once([this, item, life = std::weak_ptr<int>(_life)] {
        if (life.expired()) return;  // the pool went with its context
        item->sceneObject()->SetActive(false);
        item->transform()->SetParent(_originalParent.Get());
        Despawn(item);
    });
}

void DefaultPool::Reinitialize(Eng::Vector3 position, ParticleSystemMemoryPoolItem* item) {
    // Placed while still off, so it doesn't appear at its old spot.
    item->transform()->SetPosition(position);
    item->sceneObject()->SetActive(true);
}

}  // namespace OrvikCore::Tools::ContainerAddons
