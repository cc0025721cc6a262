#pragma once

#include "model/ValueReferences.h"
#include "platform/engine/DataAsset.h"

namespace engine {
class TypeRegistry;
}

// Starts the advertising SDK (the world's AdsSdk service) when adverts are
// shown; does nothing without the service.
class AdsSDKInitializerSO : public engine::DataAsset {
public:
    BoolReference adsShouldDisplay;

    // Initialises the SDK when adverts are shown; nothing waits for it.
    void InitializeAdsSDK();
    static void Register(engine::TypeRegistry& registry);
};
