/*
 * Turns the targeting choice and one configured device identifier into a finished request through
 * the SDK's builder.
 */
#include "ads/AdRequest.h"

ads::AdRequest BuildAdRequest(bool adsShouldBeTargeted, const std::string& testDeviceIdentifier) {
    ads::AdRequestBuilder builder;
    if (!adsShouldBeTargeted) builder.AddExtra("npa", "1");
    builder.AddTestDevice("SIMULATOR");
    builder.AddTestDevice(testDeviceIdentifier);
    return builder.Build();
}
