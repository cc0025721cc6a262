/*
 * Starts the SDK on request, reading the display setting afresh at each call.
 */
#include "ads/AdsSDKInitializerSO.h"

#include "platform/ads/AdsSdk.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

void AdsSDKInitializerSO::InitializeAdsSDK() {
    if (!adsShouldDisplay.Value()) return;
    // The handler ignores the status, so a failure goes unreported here.
    if (ads::AdsSdk* sdk = GetWorld().Service<ads::AdsSdk>()) sdk->Initialize([](const ads::InitializationStatus&) {});
}

void AdsSDKInitializerSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<AdsSDKInitializerSO>("AdsSDKInitializerSO")
        .Field("adsShouldDisplay", &AdsSDKInitializerSO::adsShouldDisplay)
        .Operation("InitializeAdsSDK", &AdsSDKInitializerSO::InitializeAdsSDK);
}
