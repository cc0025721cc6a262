/*
 * Drives the banner, interstitial and initializer assets against a HouseAdsSdk and checks both the
 * SDK calls they make and the events they raise. The fixture builds a fresh world for each test,
 * registers the SDK as a service and counts two interstitial events. Requests appear in the SDK's
 * call list at once, while loads and close notifications take effect when a test calls Pump, which
 * stands for the next frame. The expectations therefore depend on where each Pump falls between
 * request, display and destroy.
 */
#include "ads/BannerAdsManagerSO.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsSDKInitializerSO.h"
#include "ads/InterstitialAdsManagerSO.h"
#include "model/Variables.h"
#include "platform/ads/HouseAdsSdk.h"
#include "support/TestWorld.h"

namespace {

using Kind = ads::AdsSdkCall::Kind;

// The three assets share @display and the two advert managers share @targeted, so one Set call
// reaches each of them. The iOS unit ids contain the text IOS, which lets tests search the
// recorded ids for it and notice an id taken from the wrong platform's field.
constexpr const char* kAssets = R"({"format": 1, "assets": [
  {"id": "display", "type": "BoolVariableSO", "value": true},
  {"id": "targeted", "type": "BoolVariableSO", "value": true},
  {"id": "init", "type": "AdsSDKInitializerSO", "adsShouldDisplay": "@display"},
  {"id": "banner", "type": "BannerAdsManagerSO", "adsShouldDisplay": "@display", "adsShouldBeTargeted": "@targeted",
   "androidBannerAdUnitId": "unit/banner", "iosBannerAdUnitId": "IOS-BANNER", "testDeviceIdentifier": "0123456789ABCDEF0123456789ABCDEF"},
  {"id": "interstitial", "type": "InterstitialAdsManagerSO", "adsShouldDisplay": "@display",
   "adsShouldBeTargeted": "@targeted", "androidInterstitialAdUnitId": "unit/interstitial",
   "iosInterstitialAdUnitId": "IOS-INTERSTITIAL", "testDeviceIdentifier": "0123456789ABCDEF0123456789ABCDEF"}]})";

class AdsManagers : public ::testing::Test {
protected:
    // The test keeps its own shared pointer to the SDK it registers, so it can pump and inspect
    // the very object the managers call. The lambda reports a fixed 720 by 1280 size, the source
    // of the 720 width later expected of the banner.
    void SetUp() override {
        world = MakeTestWorld({kAssets});
        sdk = std::make_shared<ads::HouseAdsSdk>([] { return ads::AdSize{720, 1280}; });
        world->SetService<ads::AdsSdk>(sdk);
        initializer = world->Asset<AdsSDKInitializerSO>("init");
        banner = world->Asset<BannerAdsManagerSO>("banner");
        interstitial = world->Asset<InterstitialAdsManagerSO>("interstitial");
        interstitial->onInterstitialAdFailedToLoadForDisplay.AddListener([this] { ++failures; });
        interstitial->onInterstitialAdClosedByUser.AddListener([this] { ++closes; });
    }
    // The managers refer to this same asset, so their next call sees the new value without a new
    // world.
    void Set(const char* id, bool value) { world->Asset<BoolVariableSO>(id)->value = value; }
    // Reduces the recorded calls to their kinds, in call order, so a whole sequence can be
    // compared in one expectation.
    std::vector<Kind> Kinds() const {
        std::vector<Kind> kinds;
        for (const auto& call : sdk->Calls()) kinds.push_back(call.kind);
        return kinds;
    }

    std::unique_ptr<engine::World> world;
    std::shared_ptr<ads::HouseAdsSdk> sdk;
    AdsSDKInitializerSO* initializer = nullptr;
    BannerAdsManagerSO* banner = nullptr;
    InterstitialAdsManagerSO* interstitial = nullptr;
    int failures = 0;
    int closes = 0;
};

}  // namespace

TEST_F(AdsManagers, WithAdvertsOffNothingCallsTheSdkAndDisplayFails) {
    Set("display", false);
    initializer->InitializeAdsSDK();
    banner->RequestBannerAdLoad();
    interstitial->RequestInterstitialAdLoad();
    // Unlike the requests, display is not silent with adverts off: it raises the failure event,
    // taking failures from 0 to 1.
    interstitial->DisplayInterstitialAd();
    EXPECT_TRUE(sdk->Calls().empty());
    EXPECT_EQ(failures, 1);

    // Adverts switched off after an interstitial loaded: still no display.
    Set("display", true);
    interstitial->RequestInterstitialAdLoad();
    // Completes the load while adverts are still on, so the failure that follows comes from the
    // switch and not from a missing advert.
    sdk->Pump();
    Set("display", false);
    interstitial->DisplayInterstitialAd();
    EXPECT_EQ(failures, 2);
    EXPECT_FALSE(sdk->InterstitialShowing());
}

TEST_F(AdsManagers, RequestsAskForNonPersonalisedAdvertsUnlessTargetingIsAllowed) {
    const std::vector<std::string> devices = {"SIMULATOR", "0123456789ABCDEF0123456789ABCDEF"};
    // Untargeted runs first, so the load requests arrive as banner, interstitial, banner,
    // interstitial: indexes 0 and 1 carry the npa extra, 2 and 3 carry none.
    for (const bool targeted : {false, true}) {
        Set("targeted", targeted);
        banner->RequestBannerAdLoad();
        interstitial->RequestInterstitialAdLoad();
    }
    std::vector<ads::AdRequest> requests;
    for (const auto& call : sdk->Calls())
        if (call.kind == Kind::BannerLoadAd || call.kind == Kind::InterstitialLoadAd) requests.push_back(call.request);
    // ASSERT ends the test on a wrong count, since the indexing below could otherwise run past the
    // end of the vector.
    ASSERT_EQ(requests.size(), 4u);
    const ads::AdRequest nonPersonalised{{{"npa", "1"}}, devices};
    const ads::AdRequest personalised{{}, devices};
    EXPECT_EQ(requests[0], nonPersonalised);
    EXPECT_EQ(requests[1], nonPersonalised);
    EXPECT_EQ(requests[2], personalised);
    EXPECT_EQ(requests[3], personalised);
}

TEST_F(AdsManagers, ASecondBannerRequestDestroysTheFirstBeforeCreatingTheNext) {
    banner->RequestBannerAdLoad();
    banner->RequestBannerAdLoad();
    EXPECT_EQ(Kinds(),
              (std::vector<Kind>{Kind::BannerSize, Kind::CreateBannerView, Kind::BannerLoadAd, Kind::BannerDestroy,
                                 Kind::BannerSize, Kind::CreateBannerView, Kind::BannerLoadAd}));
    // Index 3 is the BannerDestroy and index 5 the second CreateBannerView, so objects 1 and 2
    // show that the old view is destroyed and not the new one.
    EXPECT_EQ(sdk->Calls()[3].object, 1);
    EXPECT_EQ(sdk->Calls()[5].object, 2);
    EXPECT_EQ(sdk->Calls()[5].adUnitId, "unit/banner");
    EXPECT_EQ(sdk->Calls()[5].position, ads::AdPosition::Bottom);
    for (const auto& call : sdk->Calls()) EXPECT_EQ(call.adUnitId.find("IOS"), std::string::npos);

    EXPECT_FALSE(sdk->VisibleBanner().visible) << "shown once loaded, on the next frame";
    sdk->Pump();
    const ads::HouseAdsSdk::Banner shown = sdk->VisibleBanner();
    EXPECT_TRUE(shown.visible);
    EXPECT_EQ(shown.size.width, 720) << "full width";
    EXPECT_EQ(shown.position, ads::AdPosition::Bottom);

    banner->DestroyBannerAd();
    EXPECT_FALSE(sdk->VisibleBanner().visible);
}

TEST_F(AdsManagers, DisplayFailsAtOnceUntilAnInterstitialHasLoaded) {
    interstitial->DisplayInterstitialAd();
    EXPECT_EQ(failures, 1) << "nothing requested yet";
    EXPECT_TRUE(sdk->Calls().empty());

    interstitial->RequestInterstitialAdLoad();
    interstitial->DisplayInterstitialAd();
    EXPECT_EQ(failures, 2) << "requested but not loaded";
    EXPECT_FALSE(sdk->InterstitialShowing());

    // With fill off, the pump lets the pending request end without an advert, so display still
    // fails although a frame has passed.
    sdk->SetFill(false);
    sdk->Pump();
    interstitial->DisplayInterstitialAd();
    EXPECT_EQ(failures, 3) << "no advert to fill it";

    sdk->SetFill(true);
    interstitial->RequestInterstitialAdLoad();
    sdk->Pump();
    // The load has completed by now, which leaves the destruction as the reason for display to
    // fail.
    interstitial->DestroyInterstitialAd();
    interstitial->DisplayInterstitialAd();
    EXPECT_EQ(failures, 4) << "destroyed";
    for (const auto& call : sdk->Calls()) EXPECT_EQ(call.adUnitId.find("IOS"), std::string::npos);
}

TEST_F(AdsManagers, AShownInterstitialReportsItsCloseOnceOnTheNextFrame) {
    interstitial->RequestInterstitialAdLoad();
    // The order matters: the close subscription comes before the load, so it is in place before
    // the advert can be shown.
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::CreateInterstitialAd, Kind::InterstitialSubscribeClosed,
                                          Kind::InterstitialLoadAd}));
    sdk->Pump();
    interstitial->DisplayInterstitialAd();
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(sdk->InterstitialShowing());
    sdk->Pump();
    EXPECT_EQ(closes, 0) << "open until the player closes it";

    sdk->CloseShownInterstitial();
    EXPECT_FALSE(sdk->InterstitialShowing());
    EXPECT_EQ(closes, 0) << "the notification arrives with the next frame";
    sdk->Pump();
    // A second pump would push closes to 2 if the notification were delivered again.
    sdk->Pump();
    EXPECT_EQ(closes, 1);

    interstitial->DisplayInterstitialAd();
    EXPECT_EQ(failures, 1) << "a shown advert is used up";
}

TEST_F(AdsManagers, InitialisationCompletesOnTheNextFrame) {
    initializer->InitializeAdsSDK();
    EXPECT_EQ(Kinds(), std::vector<Kind>{Kind::Initialize});
    EXPECT_FALSE(sdk->Initialized());
    sdk->Pump();
    EXPECT_TRUE(sdk->Initialized());
}

TEST_F(AdsManagers, WithoutAnSdkTheManagersDoNothingAndDisplayFails) {
    // Replaces the service that SetUp registered, so the calls below find no SDK. They must return
    // normally, and display must still report its failure.
    world->SetService<ads::AdsSdk>(nullptr);
    initializer->InitializeAdsSDK();
    banner->RequestBannerAdLoad();
    interstitial->RequestInterstitialAdLoad();
    interstitial->DisplayInterstitialAd();
    EXPECT_EQ(failures, 1);
}
