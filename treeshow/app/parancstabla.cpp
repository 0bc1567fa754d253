/*
 * Stores each state before notifying the optional listener, which can therefore read the new value
 * back from the table.
 */
#include "treeshow/app/parancstabla.h"

namespace treeshow {

void ParancsTabla::engedelyez(TParancs parancs, bool be) {
    engedelyezett_[index(parancs)] = be;
    if (figyelo_) figyelo_(parancs);
}

void ParancsTabla::jelol(TParancs parancs, bool be) {
    jelolt_[index(parancs)] = be;
    if (figyelo_) figyelo_(parancs);
}

}  // namespace treeshow
