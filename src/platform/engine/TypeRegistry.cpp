/*
 * Stores the registered classes and finds them by name or C++ type, with null for an unknown one;
 * fields and operations are searched in the order they were registered.
 */
#include "platform/engine/TypeRegistry.h"

namespace engine {

const FieldInfo* ClassInfo::FindField(const std::string& fieldName) const {
    for (const FieldInfo& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

const OperationInfo* ClassInfo::FindOperation(const std::string& operationName) const {
    for (const OperationInfo& op : operations)
        if (op.name == operationName) return &op;
    return nullptr;
}

ClassInfo& TypeRegistry::Insert(std::unique_ptr<ClassInfo> info) {
    ClassInfo& ref = *info;
    // A repeated name or type makes lookups return the newer class, while the older one stays in
    // classes_ and All. `ref` outlives the move below, which passes on only the pointer.
    byName_[ref.name] = &ref;
    byType_[ref.type] = &ref;
    classes_.push_back(std::move(info));
    return ref;
}

const ClassInfo* TypeRegistry::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const ClassInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<const ClassInfo*> TypeRegistry::All() const {
    std::vector<const ClassInfo*> out;
    for (auto& c : classes_) out.push_back(c.get());
    return out;
}

}  // namespace engine
