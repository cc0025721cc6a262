/*
 * Copies the house-advert SDK's current state onto two scene objects by polling it at start and at
 * every update. Refresh does all of this work and remembers nothing between calls, comparing with
 * the objects and the height value instead.
 */
#include "ads/HouseAdsPresenter.h"

#include "platform/ads/HouseAdsSdk.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/ui/UIGraphic.h"

namespace {

// Calls SetActive only on a change, and skips an unset reference.
void Show(engine::SceneObject* object, bool shown) {
    if (object != nullptr && object->ActiveSelf() != shown) object->SetActive(shown);
}

}  // namespace

void HouseAdsPresenter::Refresh() {
    ads::HouseAdsSdk* sdk = GetWorld().Service<ads::HouseAdsSdk>();
    const ads::HouseAdsSdk::Banner banner = sdk ? sdk->VisibleBanner() : ads::HouseAdsSdk::Banner{};
    engine::SceneObject* bannerView = bannerObject.Get();
    Show(bannerView, banner.visible);
    float height = 0;
    if (banner.visible && bannerView != nullptr) {
        if (auto* graphic = bannerView->GetComponent<engine::UIGraphic>()) {
            // The SDK sizes banners in pixels; the UI lays out in reference points.
            const float perPoint = engine::UIGraphic::PixelsPerPoint(GetWorld());
            // At 2 pixels per point, a banner 100 pixels high becomes 50 points high.
            graphic->size = {static_cast<float>(banner.size.width) / perPoint,
                             static_cast<float>(banner.size.height) / perPoint};
            const bool bottom = banner.position == ads::AdPosition::Bottom;
            // Anchor and pivot share an edge, so the banner extends inwards from it. Any position
            // but Bottom is treated as the top.
            graphic->anchor = {0.5f, bottom ? 0.0f : 1.0f};
            graphic->pivot = {0.5f, bottom ? 0.0f : 1.0f};
            // Stays 0 for a top banner, which takes no room at the bottom.
            if (bottom) height = graphic->size.y;
        }
    }
    if (bannerHeightInPoints.Value() != height) bannerHeightInPoints.SetValue(height);
    Show(interstitialObject.Get(), sdk != nullptr && sdk->InterstitialShowing());
}

void HouseAdsPresenter::CloseInterstitial() {
    if (ads::HouseAdsSdk* sdk = GetWorld().Service<ads::HouseAdsSdk>()) sdk->CloseShownInterstitial();
    // Refreshing here updates the scene at once instead of at the next update.
    Refresh();
}

void HouseAdsPresenter::Register(engine::TypeRegistry& registry) {
    registry.Component<HouseAdsPresenter>("HouseAdsPresenter")
        .Field("bannerObject", &HouseAdsPresenter::bannerObject)
        .Field("interstitialObject", &HouseAdsPresenter::interstitialObject)
        .Field("bannerHeightInPoints", &HouseAdsPresenter::bannerHeightInPoints)
        .Operation("CloseInterstitial", &HouseAdsPresenter::CloseInterstitial);
}
