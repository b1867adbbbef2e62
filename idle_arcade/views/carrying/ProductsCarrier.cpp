/*
 * Keeps an ordered list of carried products plus a second list of reserved ones, and leaves
 * parenting, layout and disposal to subclass hooks. Adding and removing change the list first,
 * then call the hook, then raise onChange, so hooks and listeners see the new contents. Look-ups
 * match by product id; the ones that hand out a product skip reserved entries, while the counting
 * and presence checks include them. Neither capacity nor accepted kinds are enforced on adding, so
 * callers ask HasSpace and IsAccepting beforehand.
 */
#include "idle_arcade/views/carrying/ProductsCarrier.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "idle_arcade/views/products/ProductView.h"
#include "signals_toolkit/haptic/IHapticService.h"

namespace OrvikSDK::Modules::IdleArcade {

namespace {
// Null entries match no kind, so the searches below need no null check of their own.
bool OfKind(const ProductView* product, const std::string& id) { return product && product->id() == id; }
}  // namespace

void ProductsCarrier::Fields(Eng::FieldVisitor& v) {
    StackingCarrier::Fields(v);
    v.Field("_useProductsGroup", _useProductsGroup);
    v.Field("_acceptableDataConfigs", _acceptableDataConfigs);
    v.Field("_acceptableGroupDataConfigs", _acceptableGroupDataConfigs);
    v.Field("_angleYMinMax", _angleYMinMax);
}

const std::vector<std::shared_ptr<ProductDataConfig>>& ProductsCarrier::acceptableDataConfigs() const {
    // The function returns a reference, so the empty list used when no group is set must outlive
    // the call.
    static const std::vector<std::shared_ptr<ProductDataConfig>> none;
    if (!_useProductsGroup) return _acceptableDataConfigs;
    return _acceptableGroupDataConfigs ? _acceptableGroupDataConfigs->items : none;
}

bool ProductsCarrier::HasSpace() const {
    const int limit = capacity();
    // Unlimited is tested first because no size is below -1. With a limit of 3, sizes 0 to 2 have
    // space; a limit of 0 never has any.
    return limit == -1 || static_cast<int>(_products.size()) < limit;
}

void ProductsCarrier::Add(ProductView* product, bool animate, std::function<void()> onAnimationComplete) {
    _products.push_back(product);
    AddInternal(product);
    Eng::Transform* t = product->transform();
    const float angle = Eng::Random::Range(_angleYMinMax.x, _angleYMinMax.y);
    // Asked for after AddInternal, since the result is applied as a local position and so depends
    // on the parent set there. The product is already in the list by now and counts towards its
    // size.
    const Eng::Vector3 target = GetPositionForNew(product);
    if (animate) {
        // A layout tween of the pile it came from would pull it back.
        Eng::Tweens::Kill(t);
        Eng::Tweens::LocalRotate(t, Eng::Vector3(0, angle, 0), 0.3f).SetLink(product->sceneObject());
        // The jump ends after this call returns, so the callback holds a Ref and checks it. If the
        // carrier is gone by then, neither the layout nor the caller's callback runs.
        Eng::Ref<ProductsCarrier> self(this);
        Eng::Tweens::LocalJump(t, target, 1.0f, 1, 0.3f)
            .SetId(product)
            .SetLink(product->sceneObject())
            .OnComplete([self, done = std::move(onAnimationComplete)] {
                ProductsCarrier* carrier = self.Get();
                if (!carrier) return;
                carrier->Arrange(false);
                if (done) done();
                if (carrier->hapticService) carrier->hapticService->Selection();
            });
    } else {
        t->SetLocalEulerAngles(Eng::Vector3(0, angle, 0));
        t->SetLocalPosition(target);
    }
    onChange.Dispatch();
}

void ProductsCarrier::GetOut(ProductView* product) {
    const auto it = std::find(_products.begin(), _products.end(), product);
    if (!product || it == _products.end()) {
        Eng::Debug::LogError("Doesn't contain this product: " +
                             (product ? product->sceneObject()->name() : std::string("null")));
        return;
    }
    // A lock must not outlive its product in the stack, or the same product would come back still
    // reserved when added again.
    std::erase(_locked, product);
    _products.erase(it);
    GetOutInternal(product);
    // The product has left the list by now, so the remaining ones close the gap without it.
    Arrange(true);
    onChange.Dispatch();
}

ProductView* ProductsCarrier::GetOutLast(const ProductDataConfig& config) {
    if (!Has(config)) {
        Eng::Debug::LogError("Can't find product with id " + config.id);
        return nullptr;
    }
    // Has also counts locked products: with two of the kind carried and both locked, the check
    // above passes and this returns null.
    ProductView* product = GetLast(config, false);
    if (product) GetOut(product);
    return product;
}

ProductView* ProductsCarrier::GetFirst(const ProductDataConfig& config) const {
    for (ProductView* product : _products)
        if (OfKind(product, config.id) && !IsLocked(product)) return product;
    return nullptr;
}

// Searches from the newest end. With A1, B1, A2 carried, locking calls for kind A give A2, then
// A1, then null; here a lock ends through GetOut or DropAll.
ProductView* ProductsCarrier::GetLast(const ProductDataConfig& config, bool lock) {
    for (auto it = _products.rbegin(); it != _products.rend(); ++it) {
        if (!OfKind(*it, config.id) || IsLocked(*it)) continue;
        if (lock) _locked.push_back(*it);
        return *it;
    }
    return nullptr;
}

int ProductsCarrier::LastIndexOf(const ProductDataConfig& config) const {
    for (int i = static_cast<int>(_products.size()) - 1; i >= 0; --i)
        if (OfKind(_products[i], config.id)) return i;
    return -1;
}

bool ProductsCarrier::IsAccepting(const std::string& id) const {
    for (const auto& config : acceptableDataConfigs())
        if (config && config->id == id) return true;
    return false;
}

bool ProductsCarrier::Has(const std::string& id) const {
    return std::any_of(_products.begin(), _products.end(), [&](const ProductView* p) { return OfKind(p, id); });
}

bool ProductsCarrier::Contains(const ProductView* product) const {
    return std::find(_products.begin(), _products.end(), product) != _products.end();
}

bool ProductsCarrier::IsLocked(const ProductView* product) const {
    return std::find(_locked.begin(), _locked.end(), product) != _locked.end();
}

// Locked products count as carried. Accepting A and B with two A carried, a value of 2 gives true
// because B has 0; with no accepted kinds, or a value of 0, the result is false.
bool ProductsCarrier::HasAnyLess(int value) const {
    for (const auto& config : acceptableDataConfigs()) {
        if (!config) continue;
        const auto carried =
            std::count_if(_products.begin(), _products.end(), [&](const ProductView* p) { return OfKind(p, config->id); });
        if (carried < value) return true;
    }
    return false;
}

void ProductsCarrier::DropAll() {
    // Runs before the lists are cleared, so the subclass can still walk the products it has to
    // give up.
    DropAllInternal();
    _products.clear();
    _locked.clear();
}

}  // namespace OrvikSDK::Modules::IdleArcade
