/*
 * Switches the picture's whole game object, children included, on and off.
 */
#include "economy/VisualNewItem.h"

#include "engine/core/GameObject.h"

void VisualNewItem::Show() { gameObject()->SetActive(true); }

void VisualNewItem::Hide() { gameObject()->SetActive(false); }
