#pragma once

#include "platform/engine/Component.h"

namespace engine {
class TypeRegistry;
}
class TableCoverSO;

// Put on a control drawn over the table (the gear, the Hint button): its
// graphics and its children's are switched off while a screen covers the
// table, so that no full screen shows them beside its panel or lets them be
// tapped through its shade, whatever the window's shape.
class UIHiddenWhileTableCovered : public engine::Component {
public:
    TableCoverSO* tableCover = nullptr;

    static void Register(engine::TypeRegistry& registry);

protected:
    void Update() override;

private:
    void Show(bool shown);

    bool hidden_ = false;
};
