#pragma once
// An image request waiting for the image loader, and the callback an image
// load ends with.

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Texture2D.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zentrik::sdk {

// Called when an image load ends; the texture may be null when a cached file
// cannot be read.
using onLoadImageTexture = std::function<void(std::shared_ptr<engine::Texture2D>)>;

struct Object4Imageloadder {
    // 0 for a queued texture request.
    int type = 0;
    std::string url;
    // The UI image the picture is meant for; the loader does not set it.
    engine::Ref<engine::Component> img;
    // The sprite renderer the picture is meant for; the loader leaves it null.
    engine::Ref<engine::Component> spRender;
    onLoadImageTexture cbTT;
    int wImg = 0;
    int hImg = 0;
};

} // namespace zentrik::sdk
