/*
 * Finds a pin's paid flag by scanning the table in order.
 */
#include "economy/KnotScriptTableObj.h"

bool KnotScriptTableObj::GetModelKnot(int id) const {
    for (const KnotModel& model : listKnot)
        if (model.id == id) return model.money;
    return false;
}
