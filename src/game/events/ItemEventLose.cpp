/*
 * Supplies the defaults derived entries override: nothing to show, and visibility through the
 * object's active flag.
 */
#include "events/ItemEventLose.h"

#include "engine/core/GameObject.h"

bool ItemEventLose::CanShow() { return false; }

void ItemEventLose::Show() { gameObject()->SetActive(true); }

void ItemEventLose::Hide() { gameObject()->SetActive(false); }

std::string ItemEventLose::GetName() { return nameEvent; }
