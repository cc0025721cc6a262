/*
 * Plays the part of an advert SDK in memory: calls made through the advert interfaces are recorded
 * in a shared State, and their results come about when Pump runs. The SDK and its adverts own
 * State together, while State refers to the adverts weakly, so whoever holds an advert decides how
 * long it lives. Pump finishes loads first, then reports initialisations, then delivers closed
 * notifications. InstallHouseAds ties Pump to the start of each frame.
 */
#include "platform/ads/HouseAdsSdk.h"

#include <algorithm>

#include "platform/engine/World.h"
#include "platform/render/Screen.h"

namespace ads {

namespace {

// Declared ahead because State keeps weak pointers to both classes, while their inline methods
// need the full definition of State.
class HouseBanner;
class HouseInterstitial;

}  // namespace

struct HouseAdsSdk::State {
    std::vector<AdsSdkCall> calls;
    // Read when a load finishes in Pump, not when it is requested.
    bool fill = true;
    bool initialized = false;
    std::vector<std::function<void(const InitializationStatus&)>> pendingInitializations;
    int bannersMade = 0;
    int interstitialsMade = 0;
    std::vector<std::weak_ptr<HouseBanner>> banners;
    std::vector<std::weak_ptr<HouseInterstitial>> interstitials;
    std::vector<std::function<void()>> pendingNotifications;

    void Record(AdsSdkCall call) { calls.push_back(std::move(call)); }
};

namespace {

using State = HouseAdsSdk::State;
using Kind = AdsSdkCall::Kind;

class HouseBanner : public BannerView {
public:
    HouseBanner(std::shared_ptr<State> state, int number, std::string adUnitId, AdSize size, AdPosition position)
        : state_(std::move(state)), number_(number), adUnitId_(std::move(adUnitId)), size_(size), position_(position) {}

    void LoadAd(const AdRequest& request) override {
        state_->Record({Kind::BannerLoadAd, number_, {}, {}, AdPosition::Bottom, request});
        // A reload leaves loaded_ alone, so a banner on show stays visible until FinishLoad stores
        // the new outcome; with fill off it then disappears.
        if (!destroyed_) loading_ = true;
    }
    void Destroy() override {
        state_->Record({Kind::BannerDestroy, number_, {}, {}, AdPosition::Bottom, {}});
        // Destruction is final: a later LoadAd is still recorded but starts nothing.
        destroyed_ = true;
        loading_ = loaded_ = false;
    }

    void FinishLoad(bool fill) {
        // Pump calls this on each live banner every time; without the check, fill would overwrite
        // the state of banners that are not loading.
        if (!loading_) return;
        loading_ = false;
        loaded_ = fill;
    }
    bool Visible() const { return loaded_ && !destroyed_; }
    HouseAdsSdk::Banner Describe() const { return {Visible(), size_, position_, adUnitId_}; }

private:
    std::shared_ptr<State> state_;
    int number_;
    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
    bool loading_ = false;
    bool loaded_ = false;
    bool destroyed_ = false;
};

// Must be owned by a shared_ptr, as CreateInterstitialAd arranges, because Close takes a weak
// pointer to itself.
class HouseInterstitial : public InterstitialAd, public std::enable_shared_from_this<HouseInterstitial> {
public:
    HouseInterstitial(std::shared_ptr<State> state, int number) : state_(std::move(state)), number_(number) {}

    void SubscribeClosed(std::function<void()> handler) override {
        state_->Record({Kind::InterstitialSubscribeClosed, number_, {}, {}, AdPosition::Bottom, {}});
        closedHandlers_.push_back(std::move(handler));
    }
    void LoadAd(const AdRequest& request) override {
        state_->Record({Kind::InterstitialLoadAd, number_, {}, {}, AdPosition::Bottom, request});
        if (!destroyed_) loading_ = true;
    }
    bool IsLoaded() override {
        state_->Record({Kind::InterstitialIsLoaded, number_, {}, {}, AdPosition::Bottom, {}});
        return loaded_ && !destroyed_;
    }
    void Show() override {
        state_->Record({Kind::InterstitialShow, number_, {}, {}, AdPosition::Bottom, {}});
        // Showing too early is recorded but otherwise does nothing, and the request is not
        // remembered for when the load finishes.
        if (!loaded_ || destroyed_) return;
        // A shown advert is used up; another needs a new load.
        loaded_ = false;
        showing_ = true;
    }
    void Destroy() override {
        state_->Record({Kind::InterstitialDestroy, number_, {}, {}, AdPosition::Bottom, {}});
        destroyed_ = true;
        // Clearing showing_ makes a later Close return early, so destroying a shown advert queues
        // no closed notification.
        loading_ = loaded_ = showing_ = false;
    }

    void FinishLoad(bool fill) {
        if (!loading_) return;
        loading_ = false;
        loaded_ = fill;
    }
    bool Showing() const { return showing_; }
    void Close() {
        if (!showing_) return;
        // Cleared at once, so a second Close before the next pump cannot queue the notification
        // twice.
        showing_ = false;
        // Delivered at the next pump, like a notification from the SDK's own thread.
        std::weak_ptr<HouseInterstitial> self = weak_from_this();
        // The weak pointer lets the advert be dropped before the pump, in which case its handlers
        // do not run; the lock keeps it alive while they do.
        state_->pendingNotifications.push_back([self] {
            if (auto ad = self.lock())
                for (const auto& handler : ad->closedHandlers_) handler();
        });
    }

private:
    std::shared_ptr<State> state_;
    int number_;
    std::vector<std::function<void()>> closedHandlers_;
    bool loading_ = false;
    bool loaded_ = false;
    bool showing_ = false;
    bool destroyed_ = false;
};

// Drops expired entries, then calls f on the rest in creation order. f must not create an advert
// of the same kind, as that would grow the list during the walk.
template <class T>
void ForEachLive(std::vector<std::weak_ptr<T>>& list, const std::function<void(T&)>& f) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& w) { return w.expired(); }), list.end());
    for (const auto& weak : list)
        if (auto ad = weak.lock()) f(*ad);
}

}  // namespace

HouseAdsSdk::HouseAdsSdk(std::function<AdSize()> screenSize)
    : screenSize_(std::move(screenSize)), state_(std::make_shared<State>()) {}

HouseAdsSdk::~HouseAdsSdk() = default;

void HouseAdsSdk::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
    state_->Record({Kind::Initialize, 0, {}, {}, AdPosition::Bottom, {}});
    state_->pendingInitializations.push_back(std::move(onComplete));
}

AdSize HouseAdsSdk::CurrentOrientationAnchoredAdaptiveBannerAdSizeWithFullWidth() {
    state_->Record({Kind::BannerSize, 0, {}, {}, AdPosition::Bottom, {}});
    const AdSize screen = screenSize_ ? screenSize_() : AdSize{};
    // Anchored adaptive banners are the full width and about an eighth as
    // high, within the usual 50 to 90 pixel band, never more than a sixth of
    // the screen's height.
    const int height = std::min(std::clamp(screen.width / 8, 50, 90), std::max(1, screen.height / 6));
    // A 1080 by 1920 screen gives 135, clamped to 90, against a sixth of 320, so 90. At 640 by 240
    // the sixth, 40, wins over 80. Without a screen function the result is 0 by 1.
    return {screen.width, height};
}

std::shared_ptr<BannerView> HouseAdsSdk::CreateBannerView(const std::string& adUnitId, AdSize size,
                                                          AdPosition position) {
    // Raised before use, so numbers start at 1; banners and interstitials count separately, and
    // the recorded kind tells them apart.
    const int number = ++state_->bannersMade;
    state_->Record({Kind::CreateBannerView, number, adUnitId, size, position, {}});
    auto banner = std::make_shared<HouseBanner>(state_, number, adUnitId, size, position);
    state_->banners.push_back(banner);
    return banner;
}

std::shared_ptr<InterstitialAd> HouseAdsSdk::CreateInterstitialAd(const std::string& adUnitId) {
    const int number = ++state_->interstitialsMade;
    state_->Record({Kind::CreateInterstitialAd, number, adUnitId, {}, AdPosition::Bottom, {}});
    auto ad = std::make_shared<HouseInterstitial>(state_, number);
    state_->interstitials.push_back(ad);
    return ad;
}

void HouseAdsSdk::Pump() {
    State& s = *state_;
    const bool fill = s.fill;
    // Loads finish before any callback runs, so a load requested from a callback waits for the
    // next pump.
    ForEachLive<HouseBanner>(s.banners, [fill](HouseBanner& b) { b.FinishLoad(fill); });
    ForEachLive<HouseInterstitial>(s.interstitials, [fill](HouseInterstitial& i) { i.FinishLoad(fill); });
    // Handlers may call back into the SDK, so take the lists first.
    auto initializations = std::move(s.pendingInitializations);
    s.pendingInitializations.clear();
    for (auto& done : initializations) {
        // Set before the callback, which therefore already sees Initialized() as true.
        s.initialized = true;
        if (done) done(InitializationStatus{true});
    }
    // Taken only after the initialisation callbacks, so a close made in one of them is delivered
    // in this same pump, while a close made by a notification waits for the next.
    auto notifications = std::move(s.pendingNotifications);
    s.pendingNotifications.clear();
    for (auto& notify : notifications) notify();
}

void HouseAdsSdk::SetFill(bool fill) { state_->fill = fill; }

HouseAdsSdk::Banner HouseAdsSdk::VisibleBanner() const {
    Banner shown;
    ForEachLive<HouseBanner>(state_->banners, [&shown](HouseBanner& b) {
        // Later banners overwrite earlier ones, which leaves the newest visible one; with none,
        // the default result has visible false.
        if (b.Visible()) shown = b.Describe();
    });
    return shown;
}

bool HouseAdsSdk::InterstitialShowing() const {
    bool showing = false;
    ForEachLive<HouseInterstitial>(state_->interstitials,
                                   [&showing](HouseInterstitial& i) { showing = showing || i.Showing(); });
    return showing;
}

void HouseAdsSdk::CloseShownInterstitial() {
    ForEachLive<HouseInterstitial>(state_->interstitials, [](HouseInterstitial& i) { i.Close(); });
}

const std::vector<AdsSdkCall>& HouseAdsSdk::Calls() const { return state_->calls; }

bool HouseAdsSdk::Initialized() const { return state_->initialized; }

std::shared_ptr<HouseAdsSdk> InstallHouseAds(engine::World& world) {
    engine::World* w = &world;
    // The screen is looked up at each size request, so a changed size is picked up. The captured
    // plain pointer requires the world to outlive such requests.
    auto sdk = std::make_shared<HouseAdsSdk>([w] {
        const engine::Screen& screen = engine::Screen::Of(*w);
        return AdSize{screen.Width(), screen.Height()};
    });
    // One object serves under both types, so calls through either reach the same State.
    world.SetService<AdsSdk>(sdk);
    world.SetService<HouseAdsSdk>(sdk);
    // The hook holds the SDK weakly: it does not keep it alive and does nothing once it is gone.
    std::weak_ptr<HouseAdsSdk> weak = sdk;
    world.AddFrameStartHook([weak] {
        if (auto s = weak.lock()) s->Pump();
    });
    return sdk;
}

}  // namespace ads
