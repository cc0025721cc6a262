#pragma once

#include <memory>
#include <string>

#include "model/ValueReferences.h"
#include "platform/ads/AdsSdk.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/DataAsset.h"

namespace engine {
class TypeRegistry;
}

// A full-screen (interstitial) advert, loaded ahead and shown on request.
// Obeys the player's settings: with adverts off it never touches the
// advertising SDK (the world's AdsSdk service), and without consent to
// personalised adverts every request asks for non-personalised ones. Without
// an SDK service it behaves as if no advert could ever load.
class InterstitialAdsManagerSO : public engine::DataAsset {
public:
    BoolReference adsShouldDisplay;
    BoolReference adsShouldBeTargeted;
    std::string androidInterstitialAdUnitId;
    std::string iosInterstitialAdUnitId;  // kept for the other platform; never read
    std::string testDeviceIdentifier;     // as for the banner
    engine::CallbackList<> onInterstitialAdFailedToLoadForDisplay;
    engine::CallbackList<> onInterstitialAdClosedByUser;
    // Raised when an interstitial was shown; its closed notification follows
    // once the player closes it.
    engine::CallbackList<> onInterstitialAdShown;

    // Replaces the interstitial with a new one and loads an advert into it.
    void RequestInterstitialAdLoad();
    // Shows the interstitial when adverts are on and it has loaded; otherwise
    // raises onInterstitialAdFailedToLoadForDisplay at once.
    void DisplayInterstitialAd();
    void DestroyInterstitialAd();

    static void Register(engine::TypeRegistry& registry);

private:
    void HandleOnAdClosed();
    std::shared_ptr<ads::InterstitialAd> interstitialAd;
};
