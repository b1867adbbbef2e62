#pragma once

#include <functional>

#include "game_framework/providers/ValueProvider.h"

namespace OrvikCore::Game {

// A whole number set by the designer or by code; a getter, once set, wins over the stored value.
class SetIntValueProvider : public IntValueProvider {
public:
    int value() override { return _valueGetter ? _valueGetter() : _value; }
    void SetValue(int v) { _value = v; }
    void SetValueGetter(std::function<int()> getter) { _valueGetter = std::move(getter); }

    void Fields(Eng::FieldVisitor& v) override;

private:
    int _value = 0;
    std::function<int()> _valueGetter;
};

}  // namespace OrvikCore::Game
