/*
 * Switches the view's object on and off, running SetUp before its first showing.
 */
#include "ui/ResUIBase.h"

#include "engine/core/GameObject.h"

void ResUIBase::Show() {
    if (!isSetup) {
        isSetup = true;
        SetUp();
    }
    gameObject()->SetActive(true);
}

void ResUIBase::Hide() { gameObject()->SetActive(false); }
