/*
 * Keeps one banner view and replaces it at each load request. The display setting and the SDK are
 * checked before anything is changed, so a refused request leaves the current banner alone.
 */
#include "ads/BannerAdsManagerSO.h"

#include "ads/AdRequest.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

void BannerAdsManagerSO::RequestBannerAdLoad() {
    if (!adsShouldDisplay.Value()) return;
    ads::AdsSdk* sdk = GetWorld().Service<ads::AdsSdk>();
    if (sdk == nullptr) return;
    // Must precede the assignment below, which would lose the reference needed to destroy the old
    // view.
    if (bannerView) bannerView->Destroy();
    const ads::AdSize size = sdk->CurrentOrientationAnchoredAdaptiveBannerAdSizeWithFullWidth();
    bannerView = sdk->CreateBannerView(androidBannerAdUnitId, size, ads::AdPosition::Bottom);
    bannerView->LoadAd(BuildAdRequest(adsShouldBeTargeted.Value(), testDeviceIdentifier));
}

// Ignores the display setting, so it also works after adverts were switched off.
void BannerAdsManagerSO::DestroyBannerAd() {
    if (bannerView) bannerView->Destroy();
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
