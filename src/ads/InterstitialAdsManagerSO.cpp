/*
 * Takes one interstitial at a time through loading, showing and closing. A request replaces the
 * held advert and starts a load, whose outcome is not awaited; DisplayInterstitialAd later checks
 * whether it has finished. Closing comes back from the SDK through the subscribed handler and is
 * passed on as an event.
 */
#include "ads/InterstitialAdsManagerSO.h"

#include "ads/AdRequest.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

void InterstitialAdsManagerSO::RequestInterstitialAdLoad() {
    if (!adsShouldDisplay.Value()) return;
    ads::AdsSdk* sdk = GetWorld().Service<ads::AdsSdk>();
    if (sdk == nullptr) return;
    // The old advert is destroyed while its pointer is still held; the next line overwrites it.
    if (interstitialAd) interstitialAd->Destroy();
    interstitialAd = sdk->CreateInterstitialAd(androidInterstitialAdUnitId);
    // The data asset lives as long as the world, so the handler may keep it.
    interstitialAd->SubscribeClosed([this] { HandleOnAdClosed(); });
    interstitialAd->LoadAd(BuildAdRequest(adsShouldBeTargeted.Value(), testDeviceIdentifier));
}

void InterstitialAdsManagerSO::DisplayInterstitialAd() {
    // Tests the setting again, so an advert loaded before adverts were switched off is not shown.
    // The null test protects IsLoaded when nothing was requested yet.
    if (adsShouldDisplay.Value() && interstitialAd && interstitialAd->IsLoaded()) {
        interstitialAd->Show();
        onInterstitialAdShown.Invoke();
        return;
    }
    onInterstitialAdFailedToLoadForDisplay.Invoke();
}

// Works whatever the display setting is, and does nothing before the first request.
void InterstitialAdsManagerSO::DestroyInterstitialAd() {
    if (interstitialAd) interstitialAd->Destroy();
}

void InterstitialAdsManagerSO::HandleOnAdClosed() { onInterstitialAdClosedByUser.Invoke(); }

void InterstitialAdsManagerSO::Register(engine::TypeRegistry& registry) {
    using Self = InterstitialAdsManagerSO;
    registry.Asset<Self>("InterstitialAdsManagerSO")
        .Field("adsShouldDisplay", &Self::adsShouldDisplay)
        .Field("adsShouldBeTargeted", &Self::adsShouldBeTargeted)
        .Field("androidInterstitialAdUnitId", &Self::androidInterstitialAdUnitId)
        .Field("iosInterstitialAdUnitId", &Self::iosInterstitialAdUnitId)
        .Field("testDeviceIdentifier", &Self::testDeviceIdentifier)
        .Event("onInterstitialAdFailedToLoadForDisplay", &Self::onInterstitialAdFailedToLoadForDisplay)
        .Event("onInterstitialAdClosedByUser", &Self::onInterstitialAdClosedByUser)
        .Event("onInterstitialAdShown", &Self::onInterstitialAdShown)
        .Operation("RequestInterstitialAdLoad", &Self::RequestInterstitialAdLoad)
        .Operation("DisplayInterstitialAd", &Self::DisplayInterstitialAd)
        .Operation("DestroyInterstitialAd", &Self::DestroyInterstitialAd);
}
