#pragma once
// The game's one tooltip: a bubble tied to a UI element that shows a notice
// and a list of reward lines with plus signs between them, with an arrow
// pointing at the element. It opens above or below the element, whichever
// half of the screen leaves room, keeps inside the view, pops in with a
// sound and closes at the next touch anywhere. The parameter "varnet pass"
// picks the pass form, whose notice parts written in transparent white show
// on an overlay text in the overlay template's colour.
//
// The scene holds one, with its bubble, arrows, layout groups, row pool and
// templates. Main thread only.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "core/DataResource.h"
#include "core/Singleton.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/loop/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/PoolTooltipResUI.h"
#include "ui/TooltipDirection.h"
#include "ui/TooltipResUI.h"

class GameTooltip : public master::Singleton<GameTooltip> {
    COMPONENT(, GameTooltip)
public:
    // The arrow of one side and where the content sits from its anchor point
    // on that side (x for Right and Left, y for Up and Down).
    struct Arrow {
        engine::Ref<engine::GameObject> arrowObject;
        glm::vec2 offset{0.0f};
    };

    // The parameter that picks the pass form (compared in lower case).
    static constexpr const char* kSpecialParameter = "varnet pass";
    // The colour the pass form's hidden notice parts are written in.
    static constexpr const char* kHiddenColorCode = "#ffffff00";
    static constexpr const char* kSoundShow = "SFX_Tool_Tip";
    // Seconds the bubble takes to pop in.
    static constexpr float kScaleInTime = 0.2f;
    // Room the content keeps from the view's edges, in UI units, besides the
    // layout's own margins.
    static constexpr float kEdgeRoom = 20.0f;
    // A given offset shorter than this (squared, UI units) counts as none.
    static constexpr float kNoOffsetSqr = 1e-10f;
    // Reward lines above which the rows take two columns (one fewer with a
    // special line).
    static constexpr int kOneColumnMaxLines = 4;
    // From this many lines an odd count shifts the rows of the short column.
    static constexpr int kDeviateMinLines = 5;

    // The canvas the UI camera draws: canvas world units are its screen
    // pixels. The UI manager's canvas, found on first use.
    engine::Ref<engine::Canvas> currentCamera;
    std::vector<DataResource> items;
    std::optional<DataResource> specialItem;
    engine::Ref<engine::GameObject> holder;
    engine::Ref<engine::RectTransform> holderContent;
    // The area the bubble keeps inside; the UI canvas's box when unset.
    engine::Ref<engine::RectTransform> rectView;
    // Template of the pass form's overlay text (its root carries a Text).
    engine::Prefab bpTextPrefab;
    engine::Ref<engine::Text> currentSpecialText;
    engine::Ref<TooltipResUI> specialResUI;
    engine::Ref<engine::VerticalLayoutGroup> verticalLayoutGroup;
    engine::Ref<engine::GridLayoutGroup> gridLayoutGroup;
    glm::vec2 offsetDefault{100.0f, 100.0f};
    engine::Ref<::PoolTooltipResUI> PoolTooltipResUI;
    // While set, a touch does not close the tooltip; cleared by Hide.
    static inline bool BlockHide = false;
    bool isShow = false;
    glm::vec2 offset{0.0f};
    glm::vec2 offsetPreview{0.0f};
    TooltipDirection tooltipDirection = TooltipDirection::Auto;
    engine::Tween twScale;
    // By side: Up, Right, Down, Left.
    std::array<Arrow, 4> arrows;
    int currentArrow = -1;
    std::vector<engine::Ref<TooltipResUI>> cacheResUI;
    engine::RoutineId fixPosCoroutine = 0;
    engine::Ref<engine::Text> textContent;

    // Opens the tooltip with reward lines, unless one is open. A zero offset
    // takes the default distance of the chosen side.
    void ShowTooltip(engine::Transform* anchor, engine::Transform* parent, TooltipDirection direction,
                     const std::vector<DataResource>& listItems, const std::optional<DataResource>& special = {},
                     std::string_view key = {}, std::string_view value = {}, glm::vec2 offsetValue = {0.0f, 0.0f},
                     std::string_view parameter = {});
    // Opens it with a notice only.
    void ShowTooltip(engine::Transform* anchor, engine::Transform* parent, TooltipDirection direction, float offsetX,
                     float offsetY, std::string_view key, std::string_view value = {},
                     std::string_view parameter = {});
    // The pass form: the notice with an overlay for its transparent-white parts.
    void ShowTooltipSpecial(engine::Transform* anchor, engine::Transform* parent, TooltipDirection direction,
                            float offsetX, float offsetY, std::string_view key, std::string_view value,
                            std::string_view parameter);
    void Hide();

    // The scene's tooltip over the canvas: its bubble (hidden), an arrow by
    // side, the notice, the reward grid with its row pool, the special slot
    // and the pass form's overlay template. Above the popups it opens over.
    static GameTooltip* Build(engine::Transform* canvas);

    // Up or Down: the side of the anchor with room, by the parent's height or
    // by the screen's half.
    TooltipDirection ChooseDirection(const engine::Transform* anchor, const engine::Transform* parent);
    // The notice: the value as it is with an empty key, else the localised key
    // with the parameter; hidden when both are empty.
    void SetNotice(std::string_view key, std::string_view value, std::string_view parameter);
    // Puts the look of one text (size, style, alignment, spacing, markup, best
    // fit, overflow, touch catching) on another.
    static void CopyTextComponent(const engine::Text* source, engine::Text* target);
    // "RRGGBBAA" of a colour, two upper-case hex digits per channel.
    static std::string ToHex(const glm::vec4& color);
    engine::Canvas* UICamera();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // Steps shared by every form: direction, offset, arrow, placement, rows
    // and the pop-in; false when a tooltip is open already.
    bool Open(engine::Transform* anchor, engine::Transform* parent, TooltipDirection direction, glm::vec2 offsetValue,
              const std::vector<DataResource>& listItems, const std::optional<DataResource>& special);
    void SetUpDirection(TooltipDirection direction);
    void BuildRows();
    void ReleaseRows();
    void DestroySpecialText();
    engine::RectTransform* RectView();
    engine::Routine FixPosition();
    void KeepInsideView();
};
