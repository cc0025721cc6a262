/*
 * Drives the advertising SDK through three data assets that share no state: one initialises it,
 * the other two each hold the advert object they created last. A load request checks the display
 * setting, looks up the SDK, destroys the previous advert object, creates a new one and loads it
 * with a request from BuildAdRequest. Showing an interstitial is a separate, later step that ends
 * in either the shown or the failed event.
 */
#include "ads/AdsManagers.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

namespace {

// Can return null, so each caller tests the result before using it.
ads::AdsSdk* SdkOf(engine::World& world) { return world.Service<ads::AdsSdk>(); }

}  // namespace

ads::AdRequest BuildAdRequest(bool adsShouldBeTargeted, const std::string& testDeviceIdentifier) {
    ads::AdRequestBuilder builder;
    // For personalised adverts the extra is left out altogether, not sent with another value.
    if (!adsShouldBeTargeted) builder.AddExtra("npa", "1");
    builder.AddTestDevice("SIMULATOR");
    builder.AddTestDevice(testDeviceIdentifier);
    return builder.Build();
}

void AdsSDKInitializerSO::InitializeAdsSDK() {
    // The setting is read at each call, so switching adverts on later takes effect only when the
    // operation is run again.
    if (!adsShouldDisplay.Value()) return;
    // The status is dropped, so a failed initialisation is not reported from here.
    if (ads::AdsSdk* sdk = SdkOf(GetWorld())) sdk->Initialize([](const ads::InitializationStatus&) {});
}

void BannerAdsManagerSO::RequestBannerAdLoad() {
    if (!adsShouldDisplay.Value()) return;
    ads::AdsSdk* sdk = SdkOf(GetWorld());
    if (sdk == nullptr) return;
    // Assigning a new view below only drops this asset's reference to the old one, so the old
    // banner has to be destroyed explicitly first.
    if (bannerView) bannerView->Destroy();
    // The size is asked for again at each request, so a replacement banner need not have the size
    // of the one before.
    const ads::AdSize size = sdk->CurrentOrientationAnchoredAdaptiveBannerAdSizeWithFullWidth();
    bannerView = sdk->CreateBannerView(androidBannerAdUnitId, size, ads::AdPosition::Bottom);
    bannerView->LoadAd(BuildAdRequest(adsShouldBeTargeted.Value(), testDeviceIdentifier));
}

// Does not look at adsShouldDisplay, so a banner can still be taken down after adverts were
// switched off.
void BannerAdsManagerSO::DestroyBannerAd() {
    if (bannerView) bannerView->Destroy();
}

void InterstitialAdsManagerSO::RequestInterstitialAdLoad() {
    if (!adsShouldDisplay.Value()) return;
    ads::AdsSdk* sdk = SdkOf(GetWorld());
    if (sdk == nullptr) return;
    if (interstitialAd) interstitialAd->Destroy();
    interstitialAd = sdk->CreateInterstitialAd(androidInterstitialAdUnitId);
    // The data asset lives as long as the world, so the handler may keep it.
    interstitialAd->SubscribeClosed([this] { HandleOnAdClosed(); });
    interstitialAd->LoadAd(BuildAdRequest(adsShouldBeTargeted.Value(), testDeviceIdentifier));
}

void InterstitialAdsManagerSO::DisplayInterstitialAd() {
    // The setting is checked again here, so an interstitial loaded earlier is not shown once
    // adverts are off. The pointer test must come before IsLoaded, because it is null until the
    // first request.
    if (adsShouldDisplay.Value() && interstitialAd && interstitialAd->IsLoaded()) {
        interstitialAd->Show();
        onInterstitialAdShown.Invoke();
        return;
    }
    // Reached when adverts are off, when nothing was requested and when the advert has not loaded,
    // so a caller gets an event in those cases too and need not wait for one.
    onInterstitialAdFailedToLoadForDisplay.Invoke();
}

void InterstitialAdsManagerSO::DestroyInterstitialAd() {
    if (interstitialAd) interstitialAd->Destroy();
}

void InterstitialAdsManagerSO::HandleOnAdClosed() { onInterstitialAdClosedByUser.Invoke(); }

// The quoted names are independent of the C++ identifiers: renaming a member leaves its registered
// name as it was.
void AdsSDKInitializerSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<AdsSDKInitializerSO>("AdsSDKInitializerSO")
        .Field("adsShouldDisplay", &AdsSDKInitializerSO::adsShouldDisplay)
        .Operation("InitializeAdsSDK", &AdsSDKInitializerSO::InitializeAdsSDK);
}

void BannerAdsManagerSO::Register(engine::TypeRegistry& registry) {
    using Self = BannerAdsManagerSO;
    registry.Asset<Self>("BannerAdsManagerSO")
        .Field("adsShouldDisplay", &Self::adsShouldDisplay)
        .Field("adsShouldBeTargeted", &Self::adsShouldBeTargeted)
        .Field("androidBannerAdUnitId", &Self::androidBannerAdUnitId)
        .Field("iosBannerAdUnitId", &Self::iosBannerAdUnitId)
        .Field("testDeviceIdentifier", &Self::testDeviceIdentifier)
        .Operation("RequestBannerAdLoad", &Self::RequestBannerAdLoad)
        .Operation("DestroyBannerAd", &Self::DestroyBannerAd);
}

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
