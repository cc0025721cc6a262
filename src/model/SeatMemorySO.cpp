/*
 * Registers the seat memory type by name, with no fields or operations.
 */
#include "model/SeatMemorySO.h"

#include "platform/engine/TypeRegistry.h"

void SeatMemorySO::Register(engine::TypeRegistry& registry) { registry.Asset<SeatMemorySO>("SeatMemorySO"); }
