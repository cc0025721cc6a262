#pragma once

#include <memory>
#include <string>

#include "model/ValueReferences.h"
#include "platform/ads/AdsSdk.h"
#include "platform/engine/DataAsset.h"

namespace engine {
class TypeRegistry;
}

// The banner advert at the bottom of the screen.
// Obeys the player's settings: with adverts off it never touches the
// advertising SDK (the world's AdsSdk service), and without consent to
// personalised adverts every request asks for non-personalised ones. Without
// an SDK service it behaves as if no advert could ever load.
class BannerAdsManagerSO : public engine::DataAsset {
public:
    BoolReference adsShouldDisplay;
    BoolReference adsShouldBeTargeted;
    std::string androidBannerAdUnitId;
    std::string iosBannerAdUnitId;  // kept for the other platform; never read
    // The device that must only get test adverts (32 hex digits).
    std::string testDeviceIdentifier;

    // Replaces the banner with a new one at the bottom of the screen and
    // loads an advert into it; the SDK shows it once loaded.
    void RequestBannerAdLoad();
    void DestroyBannerAd();

    static void Register(engine::TypeRegistry& registry);

private:
    std::shared_ptr<ads::BannerView> bannerView;
};
