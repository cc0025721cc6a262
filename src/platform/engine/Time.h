#pragma once

#include <cstdint>

namespace engine {

// Frame and physics-step timing of one world, in seconds of game time.
class Time {
public:
    double SinceStart() const { return sinceStart_; }
    float DeltaTime() const { return deltaTime_; }
    float FixedDeltaTime() const { return fixedDeltaTime_; }
    uint64_t FrameCount() const { return frameCount_; }
    uint64_t PhysicsStepCount() const { return physicsSteps_; }

    void SetFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds; }

private:
    friend class World;
    double sinceStart_ = 0;
    float deltaTime_ = 0;
    float fixedDeltaTime_ = 0.02f;
    uint64_t frameCount_ = 0;
    uint64_t physicsSteps_ = 0;
    double physicsAccumulator_ = 0;
};

}  // namespace engine
