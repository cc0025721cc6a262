/*
 * Gives the type registry the six advert types by calling each class's own Register in turn. A new
 * advert type becomes known here only once its call is added.
 */
#include "ads/RegisterAdsTypes.h"

#include "ads/AdsSDKInitializerSO.h"
#include "ads/BannerAdsManagerSO.h"
#include "ads/EuropeanTimeZoneIdentifier.h"
#include "ads/HouseAdsPresenter.h"
#include "ads/InterstitialAdsManagerSO.h"
#include "ads/RoundIntervalCounter.h"

void RegisterAdsTypes(engine::TypeRegistry& registry) {
    EuropeanTimeZoneIdentifier::Register(registry);
    AdsSDKInitializerSO::Register(registry);
    BannerAdsManagerSO::Register(registry);
    InterstitialAdsManagerSO::Register(registry);
    RoundIntervalCounter::Register(registry);
    HouseAdsPresenter::Register(registry);
}
