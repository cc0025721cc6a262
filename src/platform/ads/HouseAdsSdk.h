#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdsSdk.h"

namespace engine {
class World;
}

namespace ads {

// One call the game made into the SDK, as recorded for tests and the trace.
struct AdsSdkCall {
    enum class Kind {
        Initialize,
        BannerSize,
        CreateBannerView,
        BannerLoadAd,
        BannerDestroy,
        CreateInterstitialAd,
        InterstitialSubscribeClosed,
        InterstitialLoadAd,
        InterstitialIsLoaded,
        InterstitialShow,
        InterstitialDestroy,
    };
    Kind kind;
    int object = 0;        // the banner or interstitial, numbered from 1 in creation order
    std::string adUnitId;  // for the two creations
    AdSize size;           // for the banner's creation
    AdPosition position = AdPosition::Bottom;
    AdRequest request;  // for the loads
};

// The offline house-advert SDK: our own adverts, no network. It behaves like
// a network SDK as far as the game can tell: initialisation and loads finish
// on the next frame, a loaded banner is shown where it was placed, a shown
// interstitial covers the screen until the player closes it, and every
// notification arrives at the start of a frame on the main thread. Every call
// is recorded.
class HouseAdsSdk : public AdsSdk {
public:
    // `screenSize` gives the screen in pixels when a banner size is asked for.
    explicit HouseAdsSdk(std::function<AdSize()> screenSize);
    ~HouseAdsSdk() override;

    void Initialize(std::function<void(const InitializationStatus&)> onComplete) override;
    AdSize CurrentOrientationAnchoredAdaptiveBannerAdSizeWithFullWidth() override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                 AdPosition position) override;
    std::shared_ptr<InterstitialAd> CreateInterstitialAd(const std::string& adUnitId) override;

    // Finishes pending work and delivers notifications: call at the start of
    // every frame, on the main thread.
    void Pump();

    // Whether loads succeed (a house advert is always at hand unless a test
    // says otherwise). Takes effect for loads finished from now on.
    void SetFill(bool fill);

    // What the screen shows now.
    struct Banner {
        bool visible = false;  // loaded and not destroyed
        AdSize size;
        AdPosition position = AdPosition::Bottom;
        std::string adUnitId;
    };
    Banner VisibleBanner() const;      // the newest visible banner, if any
    bool InterstitialShowing() const;  // an interstitial covers the screen
    // The player's close button on the shown interstitial; the closed
    // notification follows at the next Pump.
    void CloseShownInterstitial();

    const std::vector<AdsSdkCall>& Calls() const;
    bool Initialized() const;

    struct State;  // shared with the ad objects, which may outlive the SDK

private:
    std::function<AdSize()> screenSize_;
    std::shared_ptr<State> state_;
};

// Installs a house-advert SDK into the world as its AdsSdk and HouseAdsSdk
// services, pumped at the start of every frame and sized by the world's screen.
std::shared_ptr<HouseAdsSdk> InstallHouseAds(engine::World& world);

}  // namespace ads
