#include "ui/RegisterUiTypes.h"


void RegisterUiTypes(engine::TypeRegistry& registry) {
    (void)registry;
}
