#include "table/RegisterTableTypes.h"


void RegisterTableTypes(engine::TypeRegistry& registry) {
    (void)registry;
}
