/*
 * Holds references only: filling the texts and the bar is left to the code that uses the banner.
 */
#pragma once
// The parts of a chapter banner, wired on the banner's object.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class BannerInfo : public engine::Component {
    COMPONENT(, BannerInfo)
public:
    engine::Ref<engine::Image> banner;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> chapter;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Image> fillBar;
    // Nothing here ties the two lock objects together: showing one does not hide the other.
    engine::Ref<engine::GameObject> lockObject;
    engine::Ref<engine::GameObject> unLockObject;
    engine::Ref<engine::Button> bannerButton;
};
