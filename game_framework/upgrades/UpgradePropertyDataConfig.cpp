/*
 * Lists an upgrade's designer data for field visitors and lets them enter an optional curve. The
 * one optional member goes through the FieldTraits specialisation, which wraps it in an adaptor
 * that presents an ordinary curve struct. An absent curve comes into being when a visitor enters
 * the adaptor, not when the field is offered.
 */
#include "game_framework/upgrades/UpgradePropertyDataConfig.h"

#include "engine/data/TypeRegistry.h"
#include "game_framework/upgrades/UpgradePropertyView.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(UpgradePropertyDataConfig);

void UpgradePropertyDataConfig::Fields(Eng::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("enableAppearance", enableAppearance);
    v.Field("ownView", ownView);
    v.Field("viewBlueprint", viewBlueprint);
    v.Field("caption", caption);
    v.Field("description", description);
    v.Field("icon", icon);
    v.Field("maxLevel", maxLevel);
    v.Field("enablePrice", enablePrice);
    v.Field("priceConfig", priceConfig);
    v.Field("valueConfig", valueConfig);
    v.Field("enableMilestone", enableMilestone);
    v.Field("milestoneConfig", milestoneConfig);
}

}  // namespace OrvikCore::Game

namespace Eng {

namespace {

class OptionalCurveField final : public StructField {
public:
    explicit OptionalCurveField(std::optional<OrvikCore::Game::GameBalancePropertyConfig>& value) : _value(value) {}
    void Visit(FieldVisitor& visitor) override {
        // A curve that is already there is kept, so the visitor works on its present values.
        if (!_value) _value.emplace();
        _value->Fields(visitor);
    }
    TypeKey Type() const override { return TypeKey::Of<OrvikCore::Game::GameBalancePropertyConfig>(); }

private:
    // A reference, so the adaptor must not outlive the value; it lives on the stack for one Visit
    // call.
    std::optional<OrvikCore::Game::GameBalancePropertyConfig>& _value;
};

}  // namespace

void FieldTraits<std::optional<OrvikCore::Game::GameBalancePropertyConfig>>::Visit(
    FieldVisitor& v, std::string_view name, std::optional<OrvikCore::Game::GameBalancePropertyConfig>& value) {
    OptionalCurveField field(value);
    v.Visit(name, static_cast<StructField&>(field));
}

}  // namespace Eng
