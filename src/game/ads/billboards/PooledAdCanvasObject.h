#pragma once
// A pooled billboard: its faces and decoration, shown when a face holds a
// vendor ad (or when the manager shows every board), following its
// target's height and turning to face it.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/billboards/BaseAdCanvasObject.h"
#include "ads/billboards/BaseAdInfo.h"
#include "engine/core/GameObject.h"

class PooledAdCanvasObject : public BaseAdCanvasObject {
public:
    // The target's height may wander this far from where following began
    // before the board follows it (world units).
    static constexpr float kFollowBand = 1.0f;
    // Height changes this small are left.
    static constexpr float kLeastMove = 0.1f;
    // The board's climb or fall, in world units per second.
    static constexpr float kFollowSpeed = 7.5f;
    // A height at or below this asks for the target's own.
    static constexpr float kTargetHeight = -10000.0f;

    std::vector<BaseAdInfo> listAdInfo;
    std::vector<engine::Ref<engine::GameObject>> listObBoard;
    bool isAdLoaded = false;
    bool isFollowY = false;
    float yTagetOrigin = 0.0f;
    float preYtaget = 0.0f;
    float yWillSet = 0.0f;

    void initAds(BaseAdCanvas* adhelper, const std::string& placementName,
                 const std::shared_ptr<engine::Texture2D>& ttdf) override;
    void onUpdate() override;
    bool isLoaded() override;
    void enableMesh() override { yWillSet = 0.0f; }
    void setFollowY(bool isfl, float yTaget) override;
    void setStatusObj(bool isDisable) override;
    virtual void showAds();
    virtual void hideAds();
    bool hasFaces() const { return dicBuilt_; }

protected:
    // The first use: the faces by their objects, hidden.
    void buildFaces();
    bool anyFaceLoaded() const;
    void OnDestroy() override;

    bool dicBuilt_ = false;
    std::map<const engine::GameObject*, std::size_t> dicAds;
};
