#pragma once

#include <string>

#include "model/Variables.h"
#include "platform/engine/FieldSetter.h"

namespace detail_refs {
inline int& Slot(IntVariableSO* v) { return v->value; }
inline float& Slot(FloatVariableSO* v) { return v->value; }
inline bool& Slot(BoolVariableSO* v) { return v->value; }
inline engine::Rgba& Slot(ColorVariableSO* v) { return v->value; }
inline engine::Vec3& Slot(Vector3VariableSO* v) { return v->value; }
}  // namespace detail_refs

// A value reference: either its own constant or a shared variable, chosen by
// useConstant. Each owning field has its own record.
template <class T, class VariableSO>
class ValueReference {
public:
    ValueReference() = default;
    explicit ValueReference(T constantValue) : constant(constantValue), useConstant(true) {}
    explicit ValueReference(VariableSO* shared) : variable(shared), useConstant(false) {}

    T Value() const { return useConstant ? constant : detail_refs::Slot(variable); }
    // Writes the own constant, or the variable that every holder shares.
    void SetValue(T v) {
        if (useConstant)
            constant = v;
        else
            detail_refs::Slot(variable) = v;
    }
    VariableSO* Variable() const { return variable; }
    bool UsesConstant() const { return useConstant; }

    // Configuration forms: a plain value or {"constant": value} uses the
    // record's constant; "@id" points at a shared variable. Defined for the
    // five references below.
    template <class Self>
    static engine::Setter ParseAs(const engine::Json& v, engine::LoadContext& c, const std::string& path,
                                  const std::string& variableType);

protected:
    T constant{};
    VariableSO* variable = nullptr;
    bool useConstant = true;  // a fresh reference reads its own constant
};

class BoolReference : public ValueReference<bool, BoolVariableSO> {
public:
    using ValueReference::ValueReference;
    static engine::Setter ParseFrom(const engine::Json& v, engine::LoadContext& c, const std::string& path);
};

class IntReference : public ValueReference<int, IntVariableSO> {
public:
    using ValueReference::ValueReference;
    static engine::Setter ParseFrom(const engine::Json& v, engine::LoadContext& c, const std::string& path);
};

class FloatReference : public ValueReference<float, FloatVariableSO> {
public:
    using ValueReference::ValueReference;
    static engine::Setter ParseFrom(const engine::Json& v, engine::LoadContext& c, const std::string& path);
};

// A new colour reference holds opaque white.
class ColorReference : public ValueReference<engine::Rgba, ColorVariableSO> {
public:
    ColorReference() { constant = engine::Rgba{1, 1, 1, 1}; }
    using ValueReference::ValueReference;
    static engine::Setter ParseFrom(const engine::Json& v, engine::LoadContext& c, const std::string& path);
};

class Vector3Reference : public ValueReference<engine::Vec3, Vector3VariableSO> {
public:
    using ValueReference::ValueReference;
    static engine::Setter ParseFrom(const engine::Json& v, engine::LoadContext& c, const std::string& path);
};
