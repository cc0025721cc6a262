#pragma once

#include <string>

namespace engine {

struct ClassInfo;

// Common base of scene components and data assets, so that the type registry
// and the configuration loader can handle both alike.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // The registered class this object was made as; null for objects made
    // directly in code by tests.
    const ClassInfo* Class() const { return class_; }
    // The configuration id ("fullSet" for "@fullSet"), empty when it has none.
    const std::string& Id() const { return id_; }

    void SetClass(const ClassInfo* info) { class_ = info; }
    void SetId(std::string id) { id_ = std::move(id); }

private:
    const ClassInfo* class_ = nullptr;
    std::string id_;
};

}  // namespace engine
