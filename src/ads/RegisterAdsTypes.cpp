#include "ads/RegisterAdsTypes.h"


void RegisterAdsTypes(engine::TypeRegistry& registry) {
    (void)registry;
}
