/*
 * Raises the cover count on enable and lowers it on disable; tableCover must stay the same between
 * the two.
 */
#include "model/TableCoverer.h"

#include "model/TableCoverSO.h"
#include "platform/engine/TypeRegistry.h"

void TableCoverer::OnEnable() {
    if (tableCover) tableCover->Cover();
}

void TableCoverer::OnDisable() {
    if (tableCover) tableCover->Uncover();
}

void TableCoverer::Register(engine::TypeRegistry& registry) {
    registry.Component<TableCoverer>("TableCoverer").Field("tableCover", &TableCoverer::tableCover);
}
