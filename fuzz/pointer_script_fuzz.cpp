// Feeds arbitrary text to the headless pointer script reader and plays what
// it accepts through the pointer state, frame by frame. Besides the
// sanitizers' checks: a rejected script schedules nothing, and the pointer
// state stays consistent (a button that went down or up this frame is held
// or free accordingly, touches have distinct fingers).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/input/HeadlessInput.h"
#include "platform/render/Camera.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::World world;
    auto input = std::make_shared<engine::HeadlessInput>();
    engine::Input::Install(world, input);
    world.CreateObject("Camera")->AddComponent<engine::Camera>();
    const auto errors = input->LoadScript(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!errors.empty() && input->PendingCount() != 0) std::abort();
    for (int frame = 0; frame < 40; ++frame) {
        world.Step(1.0f / 60);
        if (input->PrimaryButtonDown() && !input->PrimaryButtonHeld()) std::abort();
        if (input->PrimaryButtonUp() && input->PrimaryButtonHeld()) std::abort();
        for (int i = 0; i < input->TouchCount(); ++i)
            for (int j = i + 1; j < input->TouchCount(); ++j)
                if (input->GetTouch(i).fingerId == input->GetTouch(j).fingerId) std::abort();
    }
    return 0;
}
