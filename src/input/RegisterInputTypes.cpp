#include "input/RegisterInputTypes.h"


void RegisterInputTypes(engine::TypeRegistry& registry) {
    (void)registry;
}
