#pragma once

#include <functional>
#include <memory>
#include <new>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/CallbackList.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/FieldSetter.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {

class Component;
class DataAsset;
class SceneObject;

struct FieldInfo {
    std::string name;
    FieldParser parse;
    std::function<void*(void* self)> access;  // self is the registered class's object
    // The configuration must give it, not null: a reference the class uses
    // without looking whether it is set.
    bool required = false;
    // A callback list (a CallbackListBase): connections nothing changes once
    // built.
    bool callbackList = false;
};

// The object an operation is called on, and how to tell it is still alive.
struct CallTarget {
    void* self = nullptr;  // the registered class's object
    ObjectRef owner;       // set for scene components
    bool scene = false;
};

struct OperationInfo {
    std::string name;
    bool hasArgument = false;
    std::type_index argumentType = typeid(void);
    std::string argumentTypeName;
    FieldParser parseArgument;  // for fixed arguments
    // fixed: a setter that writes the fixed argument, or null to pass the
    // list's own argument on.
    std::function<Callback(CallTarget target, const Setter* fixed, BuildContext& build)> bind;
};

enum class ClassKind { Component, Asset, Record };

// Whether a component class has a Start / Update / FixedUpdate of its own:
// one that keeps Component's empty ones is never called by the world (a fresh
// one is otherwise called once, to learn that it is empty), and one with none
// of the three is never started; likewise for OnSceneRebuilt. An override
// this cannot see (a protected one) counts as one that does something.
// True unless T keeps Component's own empty HOOK (or cannot show it).
#define ENGINE_HAS_OWN_HOOK(T, HOOK)                                           \
    [] {                                                                       \
        if constexpr (requires { &T::HOOK; })                                  \
            return !std::is_same_v<decltype(&T::HOOK), void (Component::*)()>; \
        else                                                                   \
            return true;                                                       \
    }()

template <class T>
struct FrameHooks {
    static constexpr bool kStarts = ENGINE_HAS_OWN_HOOK(T, Start);
    static constexpr bool kUpdates = ENGINE_HAS_OWN_HOOK(T, Update);
    static constexpr bool kFixedUpdates = ENGINE_HAS_OWN_HOOK(T, FixedUpdate);
    static constexpr bool kRebuilds = ENGINE_HAS_OWN_HOOK(T, OnSceneRebuilt);
};

#undef ENGINE_HAS_OWN_HOOK

struct ClassInfo {
    std::string name;
    std::type_index type = typeid(void);
    ClassKind kind = ClassKind::Record;
    // Plain functions: both run for every component of every build.
    std::unique_ptr<Object> (*create)() = nullptr;  // null for abstract classes and records
    // Puts an object of exactly this class back to a new one in its own
    // memory (destroyed and made again), for a scene renewed in place.
    void (*renew)(Object*) = nullptr;
    void* (*fromObject)(Object*) = nullptr;  // Object* to the class's own pointer
    // For components: whether the class has frame calls (see FrameHooks).
    bool starts = true;
    bool updates = true;
    bool fixedUpdates = true;
    // Whether it has an OnSceneRebuilt of its own (see FrameHooks): only
    // those of a kept root are called when the scene is built again.
    bool rebuilds = true;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    // A component of this class holds nothing but what its configuration
    // set, which nothing changes once it is built: renewed in place, it needs
    // no fresh start (see ClassBuilder::KeptAsBuilt).
    bool keptAsBuilt = false;
    // Records with a short form (value references) parse themselves.
    FieldParser customParse;

    const FieldInfo* FindField(const std::string& fieldName) const;
    const OperationInfo* FindOperation(const std::string& operationName) const;
};

class TypeRegistry;

// Inclusive bounds of a number field that drives work (a count, a range of
// values, points), checked at load: for a value reference, on the value of
// the shared variable it names.
struct Range {
    double low;
    double high;
};

// Fluent registration of one class: fields, operations and callback lists by
// the names the configuration uses.
template <class T>
class ClassBuilder {
public:
    ClassBuilder(TypeRegistry& registry, ClassInfo& info) : registry_(registry), info_(info) {}

    // Takes over the fields and operations registered for a base class.
    template <class B>
    ClassBuilder& Base();

    template <class F, class C>
    ClassBuilder& Field(const char* name, F C::*member);
    // A number field (int, float or a value reference) within `range`.
    template <class F, class C>
    ClassBuilder& Field(const char* name, F C::*member, Range range);
    // Marks the field registered last as one the configuration must give.
    ClassBuilder& Required() {
        info_.fields.back().required = true;
        return *this;
    }
    // A callback list is a field whose value is a list of connections.
    template <class F, class C>
    ClassBuilder& Event(const char* name, F C::*member) {
        return Field(name, member);
    }
    template <class R, class C, class... A>
    ClassBuilder& Operation(const char* name, R (C::*fn)(A...));
    template <class R, class C, class... A>
    ClassBuilder& Operation(const char* name, R (C::*fn)(A...) const);
    ClassBuilder& Parse(FieldParser parser) {
        info_.customParse = std::move(parser);
        return *this;
    }
    // Marks a class whose whole state is its configured fields, never
    // written after the build: a scene renewed in place keeps such a
    // component as it is (its hooks still run) instead of making it anew.
    ClassBuilder& KeptAsBuilt() {
        info_.keptAsBuilt = true;
        return *this;
    }

private:
    TypeRegistry& registry_;
    ClassInfo& info_;
};

// Every configurable class of one world, by name and by C++ type.
class TypeRegistry {
public:
    template <class T>
    ClassBuilder<T> Component(const std::string& name) {
        return Add<T>(name, ClassKind::Component);
    }
    template <class T>
    ClassBuilder<T> Asset(const std::string& name) {
        return Add<T>(name, ClassKind::Asset);
    }
    template <class T>
    ClassBuilder<T> Record(const std::string& name) {
        return Add<T>(name, ClassKind::Record);
    }

    const ClassInfo* Find(const std::string& name) const;
    const ClassInfo* Find(std::type_index type) const;
    template <class T>
    const ClassInfo* Find() const {
        return Find(std::type_index(typeid(T)));
    }
    // The registered name of T, or a readable stand-in.
    template <class T>
    std::string NameOf() const {
        const ClassInfo* info = Find<T>();
        if (info) return info->name;
        if constexpr (std::is_same_v<T, int>)
            return "int";
        else if constexpr (std::is_same_v<T, float>)
            return "float";
        else if constexpr (std::is_same_v<T, bool>)
            return "bool";
        else if constexpr (std::is_same_v<T, std::string>)
            return "string";
        else
            return typeid(T).name();
    }
    std::vector<const ClassInfo*> All() const;

private:
    template <class T>
    ClassBuilder<T> Add(const std::string& name, ClassKind kind);
    ClassInfo& Insert(std::unique_ptr<ClassInfo> info);

    std::vector<std::unique_ptr<ClassInfo>> classes_;
    std::unordered_map<std::string, ClassInfo*> byName_;
    std::unordered_map<std::type_index, ClassInfo*> byType_;
};

// ---------------------------------------------------------------------------
// What the codecs need from the loader, without pulling in the JSON library.

class LoadContext {
public:
    struct SceneId {
        int slot = -1;
        bool isObject = false;
        const ClassInfo* cls = nullptr;  // for components
        // Under a persistent root: built once and kept by later builds.
        bool kept = false;
        // Under a root renewed in place: the same object in every build.
        bool inPlace = false;
    };

    virtual ~LoadContext() = default;
    virtual TypeRegistry& Registry() = 0;
    virtual void Error(const std::string& path, const std::string& what) = 0;
    // Null if no asset has that id (the caller reports).
    virtual Object* FindAsset(const std::string& id) = 0;
    // Null when parsing outside a scene or template, or when the id is unknown.
    virtual const SceneId* FindSceneId(const std::string& id) = 0;
    virtual bool InScene() const = 0;
    // A throwaway instance of a class, to check what it derives from.
    virtual Object* Prototype(const ClassInfo* cls) = 0;
    // The class of the root's components of a template asset, for Prefab<T>.
    virtual std::vector<const ClassInfo*> TemplateRootClasses(Object* templateAsset) = 0;
    // A checked connection, for listings of the wiring; `arg` is the fixed
    // argument as JSON text or empty.
    virtual void NoteConnection(const std::string& /*path*/, const std::string& /*call*/, const std::string& /*arg*/) {}
    // Runs `check` once every asset's fields are set, reporting at the file
    // being read now: for checks that read shared variables.
    virtual void Defer(std::function<void(LoadContext&)> check) = 0;
};

class BuildContext {
public:
    std::vector<Object*> components;  // by scene slot
    std::vector<SceneObject*> objects;
};

// Leaf parsers, implemented with the JSON library in one place.
namespace codec {
Setter Bool(const Json& v, LoadContext& c, const std::string& path);
Setter Int(const Json& v, LoadContext& c, const std::string& path);
Setter Float(const Json& v, LoadContext& c, const std::string& path);
Setter String(const Json& v, LoadContext& c, const std::string& path);
Setter Vector2(const Json& v, LoadContext& c, const std::string& path);
Setter Vector3(const Json& v, LoadContext& c, const std::string& path);
Setter Color(const Json& v, LoadContext& c, const std::string& path);
Setter StringList(const Json& v, LoadContext& c, const std::string& path);

// "@id" of an asset that must pass `fits`; null on error (reported).
Object* AssetRef(const Json& v, LoadContext& c, const std::string& path, const std::string& expected,
                 const std::function<bool(Object*)>& fits);
// "#id" of a scene component that must pass `fits`: its slot, -1 on error;
// `cls`, when given, receives the component's class.
int SceneComponentRef(const Json& v, LoadContext& c, const std::string& path, const std::string& expected,
                      const std::function<bool(Object*)>& fits, const ClassInfo** cls = nullptr);
int SceneObjectRef(const Json& v, LoadContext& c, const std::string& path);
bool IsNull(const Json& v);
// A value for an error message ("the string \"x\"", "an array"), cut short.
std::string Describe(const Json& v);
// True for a string "@id".
bool IsAssetName(const Json& v);
// For {"key": value} returns the value; reports other keys. Null when v is
// not an object.
const Json* OnlyMember(const Json& v, const char* key, LoadContext& c, const std::string& path);
// Array access; reports and returns -1 when v is not an array.
int ArraySize(const Json& v, LoadContext& c, const std::string& path, const std::string& expected);
const Json& ArrayAt(const Json& v, int index);
// A record written as a JSON object: parses each member through the class's fields.
Setter Record(const ClassInfo& cls, const Json& v, LoadContext& c, const std::string& path);
// A list of connections for a callback list whose argument type is `argument`
// (typeid(void) for none).
Setter Connections(std::type_index argument, const std::string& argumentName, const Json& v, LoadContext& c,
                   const std::string& path);
}  // namespace codec

template <class F>
Setter ParseField(const Json& v, LoadContext& c, const std::string& path);

ObjectRef MakeObjectRef(SceneObject* object);
template <class T>
ComponentRef<T> MakeComponentRef(T* component) {
    return ComponentRef<T>(component->OwnerRef(), component);
}

namespace detail {
template <class>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {
    using Element = E;
};
template <class>
struct IsComponentRef : std::false_type {};
template <class T>
struct IsComponentRef<ComponentRef<T>> : std::true_type {
    using Target = T;
};
template <class F>
struct ComponentTarget {
    using Type = std::remove_pointer_t<F>;
};
template <class T>
struct ComponentTarget<ComponentRef<T>> {
    using Type = T;
};
template <class F>
Setter Assign(F value) {
    return [value = std::move(value)](void* field, BuildContext&) { *static_cast<F*>(field) = value; };
}
}  // namespace detail

// Field types a class may declare: bool, int, float, std::string, Vec2, Vec3,
// Rgba, pointers to data assets ("@id"), pointers and ComponentRefs to scene
// components ("#id"), SceneObject* and ObjectRef ("#id"), std::vector of any
// of these, callback lists, and registered records.
template <class F>
Setter ParseField(const Json& v, LoadContext& c, const std::string& path) {
    if constexpr (std::is_same_v<F, bool>) {
        return codec::Bool(v, c, path);
    } else if constexpr (std::is_same_v<F, int>) {
        return codec::Int(v, c, path);
    } else if constexpr (std::is_same_v<F, float>) {
        return codec::Float(v, c, path);
    } else if constexpr (std::is_same_v<F, std::string>) {
        return codec::String(v, c, path);
    } else if constexpr (std::is_same_v<F, Vec2>) {
        return codec::Vector2(v, c, path);
    } else if constexpr (std::is_same_v<F, Vec3>) {
        return codec::Vector3(v, c, path);
    } else if constexpr (std::is_same_v<F, Rgba>) {
        return codec::Color(v, c, path);
    } else if constexpr (std::is_same_v<F, std::vector<std::string>>) {
        return codec::StringList(v, c, path);
    } else if constexpr (std::is_same_v<F, SceneObject*> || std::is_same_v<F, ObjectRef>) {
        if (codec::IsNull(v)) return detail::Assign<F>(F{});
        const int slot = codec::SceneObjectRef(v, c, path);
        return [slot](void* field, BuildContext& b) {
            SceneObject* o = slot >= 0 ? b.objects[slot] : nullptr;
            if constexpr (std::is_same_v<F, SceneObject*>) {
                *static_cast<F*>(field) = o;
            } else {
                *static_cast<F*>(field) = o ? MakeObjectRef(o) : ObjectRef{};
            }
        };
    } else if constexpr (std::is_pointer_v<F> && std::is_base_of_v<DataAsset, std::remove_pointer_t<F>>) {
        using T = std::remove_pointer_t<F>;
        if (codec::IsNull(v)) return detail::Assign<F>(nullptr);
        Object* o = codec::AssetRef(v, c, path, c.Registry().template NameOf<T>(),
                                    [](Object* x) { return dynamic_cast<T*>(x) != nullptr; });
        return detail::Assign<F>(o ? dynamic_cast<T*>(o) : nullptr);
    } else if constexpr ((std::is_pointer_v<F> && std::is_base_of_v<Component, std::remove_pointer_t<F>>) ||
                         detail::IsComponentRef<F>::value) {
        using T = typename detail::ComponentTarget<F>::Type;
        if (codec::IsNull(v)) return detail::Assign<F>(F{});
        const ClassInfo* cls = nullptr;
        const int slot = codec::SceneComponentRef(
            v, c, path, c.Registry().template NameOf<T>(), [](Object* x) { return dynamic_cast<T*>(x) != nullptr; },
            &cls);
        // Every build puts a component of the id's own class at the slot:
        // its T is found at the offset its class's prototype shows, with no
        // cast to look it up at each build.
        std::ptrdiff_t offset = 0;
        if (slot >= 0 && cls)
            if (Object* prototype = c.Prototype(cls))
                offset = reinterpret_cast<char*>(dynamic_cast<T*>(prototype)) - reinterpret_cast<char*>(prototype);
        return [slot, offset](void* field, BuildContext& b) {
            Object* o = slot >= 0 ? b.components[slot] : nullptr;
            T* t = o ? reinterpret_cast<T*>(reinterpret_cast<char*>(o) + offset) : nullptr;
            if constexpr (std::is_pointer_v<F>) {
                *static_cast<F*>(field) = t;
            } else {
                *static_cast<F*>(field) = t ? MakeComponentRef(t) : F{};
            }
        };
    } else if constexpr (detail::IsVector<F>::value) {
        using E = typename detail::IsVector<F>::Element;
        const int n = codec::ArraySize(v, c, path, "an array");
        if (n < 0) return nullptr;
        std::vector<Setter> elements;
        bool complete = true;
        for (int i = 0; i < n; ++i) {
            elements.push_back(ParseField<E>(codec::ArrayAt(v, i), c, path + "/" + std::to_string(i)));
            complete = complete && elements.back();
        }
        // An element in error (reported) leaves no setter: the list has none either.
        if (!complete) return nullptr;
        return [elements = std::move(elements)](void* field, BuildContext& b) {
            auto& out = *static_cast<F*>(field);
            out.clear();
            out.resize(elements.size());
            for (size_t i = 0; i < elements.size(); ++i) elements[i](&out[i], b);
        };
    } else if constexpr (std::is_base_of_v<CallbackListBase, F>) {
        using A = typename F::Argument;
        std::string argName = "nothing";
        if constexpr (!std::is_void_v<A>) argName = c.Registry().template NameOf<std::remove_pointer_t<A>>();
        Setter connect = codec::Connections(typeid(A), argName, v, c, path);
        if (!connect) return nullptr;  // reported
        // The connections setter fills the list's vector of calls; where the
        // vector lies at the list's own address (every list so far) it is
        // the field's setter as it stands, one call fewer per build.
        static const bool callsAtList = [] {
            F probe;
            return static_cast<void*>(&static_cast<CallbackListBase&>(probe).calls) == static_cast<void*>(&probe);
        }();
        if (callsAtList) return connect;
        return [connect](void* field, BuildContext& b) {
            // The connections setter fills the list's vector of calls.
            connect(&static_cast<CallbackListBase*>(static_cast<F*>(field))->calls, b);
        };
    } else if constexpr (requires { F::ParseFrom(v, c, path); }) {
        return F::ParseFrom(v, c, path);
    } else {
        const ClassInfo* info = c.Registry().template Find<F>();
        if (!info) {
            c.Error(path, std::string("no configuration form for field type ") + typeid(F).name());
            return nullptr;
        }
        if (info->customParse) return info->customParse(v, c, path);
        return codec::Record(*info, v, c, path);
    }
}

// ---------------------------------------------------------------------------

template <class T>
ClassBuilder<T> TypeRegistry::Add(const std::string& name, ClassKind kind) {
    auto info = std::make_unique<ClassInfo>();
    info->name = name;
    info->type = std::type_index(typeid(T));
    info->kind = kind;
    if constexpr (std::is_base_of_v<Object, T>) {
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            info->create = []() -> std::unique_ptr<Object> { return std::unique_ptr<Object>(new T()); };
            info->renew = [](Object* o) {
                T* self = static_cast<T*>(o);
                self->~T();
                ::new (static_cast<void*>(self)) T();
            };
        }
        info->fromObject = [](Object* o) -> void* { return static_cast<T*>(o); };
    }
    if constexpr (std::is_base_of_v<engine::Component, T>) {
        info->starts = FrameHooks<T>::kStarts;
        info->updates = FrameHooks<T>::kUpdates;
        info->fixedUpdates = FrameHooks<T>::kFixedUpdates;
        info->rebuilds = FrameHooks<T>::kRebuilds;
    }
    ClassInfo& inserted = Insert(std::move(info));
    return ClassBuilder<T>(*this, inserted);
}

template <class T>
template <class B>
ClassBuilder<T>& ClassBuilder<T>::Base() {
    static_assert(std::is_base_of_v<B, T>);
    const ClassInfo* base = registry_.template Find<B>();
    if (!base) return *this;
    for (const FieldInfo& f : base->fields) {
        FieldInfo copy = f;
        copy.access = [access = f.access](void* self) { return access(static_cast<B*>(static_cast<T*>(self))); };
        info_.fields.push_back(std::move(copy));
    }
    for (const OperationInfo& op : base->operations) {
        OperationInfo copy = op;
        copy.bind = [bind = op.bind](CallTarget target, const Setter* fixed, BuildContext& b) {
            target.self = static_cast<B*>(static_cast<T*>(target.self));
            return bind(target, fixed, b);
        };
        info_.operations.push_back(std::move(copy));
    }
    return *this;
}

template <class T>
template <class F, class C>
ClassBuilder<T>& ClassBuilder<T>::Field(const char* name, F C::*member) {
    static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>);
    FieldInfo f;
    f.name = name;
    f.parse = [](const Json& v, LoadContext& c, const std::string& path) { return ParseField<F>(v, c, path); };
    f.access = [member](void* self) -> void* { return &(static_cast<C*>(static_cast<T*>(self))->*member); };
    f.callbackList = std::is_base_of_v<CallbackListBase, F>;
    info_.fields.push_back(std::move(f));
    return *this;
}

namespace detail {
// Reports a number of a bounded field outside its range.
// `variable`: the shared variable the value was read from, or null.
void CheckRange(double value, Range range, bool whole, const DataAsset* variable, LoadContext& c,
                const std::string& path);
}  // namespace detail

template <class T>
template <class F, class C>
ClassBuilder<T>& ClassBuilder<T>::Field(const char* name, F C::*member, Range range) {
    Field(name, member);
    FieldInfo& f = info_.fields.back();
    f.parse = [range](const Json& v, LoadContext& c, const std::string& path) -> Setter {
        Setter s = ParseField<F>(v, c, path);
        if (!s) return s;
        c.Defer([s, range, path](LoadContext& later) {
            // The setter of a number or a value reference needs nothing of a build.
            F probe{};
            BuildContext none;
            s(&probe, none);
            if constexpr (std::is_arithmetic_v<F>) {
                detail::CheckRange(static_cast<double>(probe), range, std::is_integral_v<F>, nullptr, later, path);
            } else {
                static_assert(
                    requires {
                        probe.Value();
                        probe.Variable();
                    },
                    "bounded fields are numbers");
                using V = decltype(probe.Value());
                detail::CheckRange(static_cast<double>(probe.Value()), range, std::is_integral_v<V>,
                                   probe.UsesConstant() ? nullptr : probe.Variable(), later, path);
            }
        });
        return s;
    };
    return *this;
}

namespace detail {
// The operation `fn` of C, bound on objects registered as T (C or a base of
// it): the binding converts the target once, with no call in between.
template <class T, class R, class C, class Fn, class... A>
OperationInfo MakeOperation(TypeRegistry& registry, const char* name, Fn fn) {
    static_assert(sizeof...(A) <= 1, "operations take at most one argument");
    OperationInfo op;
    op.name = name;
    if constexpr (sizeof...(A) == 0) {
        op.bind = [fn](CallTarget t, const Setter*, BuildContext&) -> Callback {
            C* self = static_cast<C*>(static_cast<T*>(t.self));
            if (!t.scene) return [self, fn](const void*) { (self->*fn)(); };
            return [self, fn, owner = t.owner](const void*) {
                if (owner) (self->*fn)();
            };
        };
    } else {
        using P = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<A...>>>;
        op.hasArgument = true;
        op.argumentType = typeid(P);
        op.argumentTypeName = registry.template NameOf<std::remove_pointer_t<P>>();
        op.parseArgument = [](const Json& v, LoadContext& c, const std::string& path) {
            return ParseField<P>(v, c, path);
        };
        op.bind = [fn](CallTarget t, const Setter* fixed, BuildContext& b) -> Callback {
            C* self = static_cast<C*>(static_cast<T*>(t.self));
            ObjectRef owner = t.owner;
            const bool scene = t.scene;
            if (fixed) {
                P value{};
                (*fixed)(&value, b);
                return [self, fn, owner, scene, value](const void*) {
                    if (!scene || owner) (self->*fn)(value);
                };
            }
            return [self, fn, owner, scene](const void* a) {
                if (!scene || owner) (self->*fn)(*static_cast<const P*>(a));
            };
        };
    }
    return op;
}
}  // namespace detail

template <class T>
template <class R, class C, class... A>
ClassBuilder<T>& ClassBuilder<T>::Operation(const char* name, R (C::*fn)(A...)) {
    static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>);
    info_.operations.push_back(detail::MakeOperation<T, R, C, decltype(fn), A...>(registry_, name, fn));
    return *this;
}

template <class T>
template <class R, class C, class... A>
ClassBuilder<T>& ClassBuilder<T>::Operation(const char* name, R (C::*fn)(A...) const) {
    static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>);
    info_.operations.push_back(detail::MakeOperation<T, R, C, decltype(fn), A...>(registry_, name, fn));
    return *this;
}

}  // namespace engine
