#pragma once

#include "model/ValueReferences.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace engine {
class TypeRegistry;
class UIGraphic;
}  // namespace engine

// Shows what the house-advert SDK has on the screen: its banner where the
// SDK placed it, at the banner's size, and its full-screen interstitial with
// the close button (which calls CloseInterstitial). Both stay hidden in a
// world without the house-advert SDK.
class HouseAdsPresenter : public engine::Component {
public:
    engine::ObjectRef bannerObject;        // carries the banner's UI graphic
    engine::ObjectRef interstitialObject;  // the full-screen advert with its close button
    // Written every frame: the height in UI reference points that the banner
    // takes at the bottom of the screen, 0 without one, so that a layout can
    // keep the hand clear of it.
    FloatReference bannerHeightInPoints;

    // The player's close button on the interstitial.
    void CloseInterstitial();

    static void Register(engine::TypeRegistry& registry);

protected:
    void Start() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();
};
