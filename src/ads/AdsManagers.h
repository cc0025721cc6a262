#pragma once

#include <memory>
#include <string>

#include "model/ValueReferences.h"
#include "platform/ads/AdsSdk.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/DataAsset.h"

// The three data assets that wrap the advertising SDK (the world's AdsSdk
// service). They obey the player's settings: with adverts off they never
// touch the SDK, and without consent to personalised adverts every request
// asks for non-personalised ones. Without an SDK service they behave as if
// no advert could ever load.

// Builds the request both formats send: the "npa" extra when adverts may not
// be personalised, then the test devices "SIMULATOR" and the configured one.
ads::AdRequest BuildAdRequest(bool adsShouldBeTargeted, const std::string& testDeviceIdentifier);

class AdsSDKInitializerSO : public engine::DataAsset {
public:
    BoolReference adsShouldDisplay;

    // Initialises the SDK when adverts are shown; nothing waits for it.
    void InitializeAdsSDK();
    static void Register(engine::TypeRegistry& registry);
};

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
