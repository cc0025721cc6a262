/*
 * Registers five shared variable types by name, each with its value as a configurable field. The
 * names must match those that ValueReferences.cpp passes to ParseAs. Bool, int and float also
 * offer their setter as an operation.
 */
#include "model/Variables.h"

#include "platform/engine/TypeRegistry.h"

void BoolVariableSO::Register(engine::TypeRegistry& registry) {
    // The operation here is SetSOValue, while the int and float variables name theirs SetValue.
    registry.Asset<BoolVariableSO>("BoolVariableSO")
        .Field("value", &BoolVariableSO::value)
        .Operation("SetSOValue", &BoolVariableSO::SetSOValue);
}

void IntVariableSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<IntVariableSO>("IntVariableSO")
        .Field("value", &IntVariableSO::value)
        .Operation("SetValue", &IntVariableSO::SetValue);
}

void FloatVariableSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<FloatVariableSO>("FloatVariableSO")
        .Field("value", &FloatVariableSO::value)
        .Operation("SetValue", &FloatVariableSO::SetValue);
}

void ColorVariableSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<ColorVariableSO>("ColorVariableSO").Field("value", &ColorVariableSO::value);
}

void Vector3VariableSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<Vector3VariableSO>("Vector3VariableSO").Field("value", &Vector3VariableSO::value);
}
