#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Which object layers a physics query looks at, by layer name ("UI",
// "Table"). Layers are plain names on scene objects, so a mask is a set of
// names, possibly inverted: ~LayerMask::GetMask({"UI"}) is every layer but
// "UI". Default-constructed it holds nothing.
class LayerMask {
public:
    LayerMask() = default;
    static LayerMask GetMask(std::initializer_list<std::string_view> layers);
    static LayerMask GetMask(const std::vector<std::string>& layers);
    static LayerMask Everything() { return ~LayerMask{}; }

    bool Contains(std::string_view layer) const;
    LayerMask operator~() const;

private:
    std::vector<std::string> names_;
    bool inverted_ = false;  // true: every layer except names_
};

}  // namespace engine
