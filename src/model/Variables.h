#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/engine/Math.h"

namespace engine {
class TypeRegistry;
}

// Shared variables: data assets holding one value that any number of value
// references may point at. No enable handler: the value is the configured one
// at start and afterwards whatever was written last. Writing raises nothing.

class BoolVariableSO : public engine::DataAsset {
public:
    bool value = false;
    bool SOValue() const { return value; }
    void SetSOValue(bool v) { value = v; }
    static void Register(engine::TypeRegistry& registry);
};

class IntVariableSO : public engine::DataAsset {
public:
    int value = 0;
    int Value() const { return value; }
    void SetValue(int v) { value = v; }
    static void Register(engine::TypeRegistry& registry);
};

class FloatVariableSO : public engine::DataAsset {
public:
    float value = 0;
    float Value() const { return value; }
    void SetValue(float v) { value = v; }
    static void Register(engine::TypeRegistry& registry);
};

// Read and written through the field directly.
class ColorVariableSO : public engine::DataAsset {
public:
    engine::Rgba value{};
    static void Register(engine::TypeRegistry& registry);
};

class Vector3VariableSO : public engine::DataAsset {
public:
    engine::Vec3 value{};
    static void Register(engine::TypeRegistry& registry);
};
