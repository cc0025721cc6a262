/*
 * Turns a configuration value into a setter that fills a reference record. Each reference type's
 * ParseFrom hands its own record type and the registered name of its variable type to the shared
 * ParseAs. Parsing happens once, and the setter it returns can then be run on any number of
 * records.
 */
#include "model/ValueReferences.h"

#include "platform/engine/TypeRegistry.h"

template <class T, class VariableSO>
template <class Self>
engine::Setter ValueReference<T, VariableSO>::ParseAs(const engine::Json& v, engine::LoadContext& c,
                                                      const std::string& path, const std::string& variableType) {
    if (engine::codec::IsAssetName(v)) {
        engine::Object* o = engine::codec::AssetRef(
            v, c, path, variableType, [](engine::Object* x) { return dynamic_cast<VariableSO*>(x) != nullptr; });
        // A null from AssetRef stays null through the cast, so a failed lookup ends here with no
        // setter.
        auto* shared = dynamic_cast<VariableSO*>(o);
        if (!shared) return nullptr;
        // The setter captures the pointer, so all records it fills share one variable. The void
        // pointer must address a Self, since nothing checks the cast.
        return [shared](void* field, engine::BuildContext&) {
            auto* r = static_cast<Self*>(field);
            r->variable = shared;
            r->useConstant = false;
        };
    }
    // For {"constant": 5} inner is the 5 and the path gains "/constant"; for a plain 5 inner is
    // null and the value itself is parsed under the given path.
    const engine::Json* inner = engine::codec::OnlyMember(v, "constant", c, path);
    engine::Setter s = engine::ParseField<T>(inner ? *inner : v, c, inner ? path + "/constant" : path);
    if (!s) return nullptr;
    // A constant is a plain value, the same for every build: worked out
    // once here rather than by the parsed setter at each build.
    T value{};
    engine::BuildContext none;
    s(&value, none);
    return [value](void* field, engine::BuildContext&) {
        auto* r = static_cast<Self*>(field);
        r->constant = value;
        r->useConstant = true;
    };
}

engine::Setter BoolReference::ParseFrom(const engine::Json& v, engine::LoadContext& c, const std::string& path) {
    return ParseAs<BoolReference>(v, c, path, "BoolVariableSO");
}

engine::Setter IntReference::ParseFrom(const engine::Json& v, engine::LoadContext& c, const std::string& path) {
    return ParseAs<IntReference>(v, c, path, "IntVariableSO");
}

engine::Setter FloatReference::ParseFrom(const engine::Json& v, engine::LoadContext& c, const std::string& path) {
    return ParseAs<FloatReference>(v, c, path, "FloatVariableSO");
}

engine::Setter ColorReference::ParseFrom(const engine::Json& v, engine::LoadContext& c, const std::string& path) {
    return ParseAs<ColorReference>(v, c, path, "ColorVariableSO");
}

engine::Setter Vector3Reference::ParseFrom(const engine::Json& v, engine::LoadContext& c, const std::string& path) {
    return ParseAs<Vector3Reference>(v, c, path, "Vector3VariableSO");
}
