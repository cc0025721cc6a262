#pragma once

#include <string>

#include "platform/ads/AdsSdk.h"

// The request both advert formats send: the "npa" extra when adverts may not
// be personalised, then the test devices "SIMULATOR" and the configured one.
ads::AdRequest BuildAdRequest(bool adsShouldBeTargeted, const std::string& testDeviceIdentifier);
