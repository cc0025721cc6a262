#include "ai/RegisterAiTypes.h"


void RegisterAiTypes(engine::TypeRegistry& registry) {
    (void)registry;
}
