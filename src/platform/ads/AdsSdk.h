#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The mobile advertising SDK as the game uses it: initialisation, banner
// views, interstitial adverts and ad requests. A world service; the program
// installs one implementation (the offline house adverts) and the advert
// managers only call it.
namespace ads {

// Pixels on the screen.
struct AdSize {
    int width = 0;
    int height = 0;
    friend bool operator==(AdSize, AdSize) = default;
};

enum class AdPosition { Top, Bottom };

// What one ad request asks for: extra key/value pairs ("npa" = "1" for
// non-personalised adverts) and the devices that must only get test adverts,
// both in the order they were added.
struct AdRequest {
    std::vector<std::pair<std::string, std::string>> extras;
    std::vector<std::string> testDevices;
    friend bool operator==(const AdRequest&, const AdRequest&) = default;
};

class AdRequestBuilder {
public:
    AdRequestBuilder& AddExtra(std::string key, std::string value) {
        request_.extras.emplace_back(std::move(key), std::move(value));
        return *this;
    }
    AdRequestBuilder& AddTestDevice(std::string id) {
        request_.testDevices.push_back(std::move(id));
        return *this;
    }
    AdRequest Build() const { return request_; }

private:
    AdRequest request_;
};

// A banner at a fixed place on the screen; shown by the SDK once an advert
// has loaded into it.
class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Destroy() = 0;
};

// A full-screen advert, shown on request once loaded.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    // `handler` runs each time the player closes the shown advert.
    virtual void SubscribeClosed(std::function<void()> handler) = 0;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

struct InitializationStatus {
    bool ready = false;
};

class AdsSdk {
public:
    virtual ~AdsSdk() = default;
    // Completes later; `onComplete` runs on the main thread.
    virtual void Initialize(std::function<void(const InitializationStatus&)> onComplete) = 0;
    // The anchored adaptive banner size for the current orientation at the
    // full width of the screen.
    virtual AdSize CurrentOrientationAnchoredAdaptiveBannerAdSizeWithFullWidth() = 0;
    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                         AdPosition position) = 0;
    virtual std::shared_ptr<InterstitialAd> CreateInterstitialAd(const std::string& adUnitId) = 0;
};

}  // namespace ads
