#pragma once
// A virtual list of equal rows on a scroll view: only the rows near the
// viewport are alive, taken from a pool and given back as they leave. One
// row can be moved from its index to another with an animation (a rank
// change): the row lifts, the list scrolls to the destination, the row slides
// into place while the rows below make room, and the row settles.
//
// The list stays empty until its owner calls Initialized. A list whose
// testContent switch is on sets itself up when enabled with 100 rows
// numbered by index, and moves row test1 to test2 when the digit key 2 goes
// down; the switch is off unless a test turns it on.
//
// Main thread only.

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/RectOffset.h"
#include "online/AbsRowInScroll.h"
#include "online/ScrollRectCustom.h"

enum class PoolType { Stack = 0, LinkedList = 1 };

class VisualScroll : public engine::Component {
    COMPONENT(, VisualScroll)
public:
    using ProvideItem = std::function<void(AbsRowInScroll*, int)>;

    // Rows of the test content, and the rows of space it keeps before its start.
    static constexpr int kTestCount = 100;
    static constexpr int kTestSpaceRows = 2;
    // Seconds the rows below the destination take to make room.
    static constexpr float kMakeRoomSeconds = 0.5f;
    // Distances below this count as no move (content units).
    static constexpr float kNoDistance = 0.00001f;
    // Share of the viewport the content may scroll past its end.
    static constexpr float kEndViewShare = 0.5f;
    // Corners of a row (all of them inside means the row is wholly shown).
    static constexpr int kCorners = 4;
    // Below this many active rows, the ends count as wholly shown.
    static constexpr int kMinRowsToTest = 3;

    // Set by the scene.
    engine::Ref<ScrollRectCustom> scrollRect;
    engine::Prefab rowTemplate; // its root carries an AbsRowInScroll
    engine::RectOffset padding;
    float space = 0.0f;
    float expansion = 100.0f;
    int segments = 10;
    float scrollSpeed = 1000.0f; // content units per second at curve value 1
    engine::AnimationCurve curveSpeed = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    ProvideItem onProvideItem;
    std::vector<engine::Ref<AbsRowInScroll>> itemActives;
    float sizeItem = 0.0f;
    int totalItem = 0;
    int startIndex = 0;
    int limitItem = 0;
    bool isUpdate = false;
    int test1 = 0;
    int test2 = 0;
    // Tests turn this on for the built-in test content and key.
    bool testContent = false;
    PoolType poolType = PoolType::Stack;
    bool collectionChecks = true;
    int maxPoolSize = 5;

    void Initialized(int count, ProvideItem provide, int start, int spaceCount);
    void MoveRowTo(int source, int destination, int spaceRows, std::function<void()> done);
    const std::vector<engine::Ref<AbsRowInScroll>>& ItemActive() const { return itemActives; }
    void ScrollTo(int, float) {}
    void scrollTo(int index, std::function<void()> done);
    void scrollTo(glm::vec2 position, std::function<void()> done);
    void UpdateVisibleItems();

    // The row's place in the content, and the content's position that shows index.
    glm::vec2 RowPosition(int index) const;
    glm::vec2 ContentPosition(int index) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    using Pool = engine::ObjectPool<engine::Ref<AbsRowInScroll>>;

    bool Vertical() const;
    float ViewExtent() const;
    float ContentExtent() const;
    float TemplateSize();
    Pool& RowPool();
    AbsRowInScroll* TakeRow(int index);
    void ReturnRow(AbsRowInScroll* row);
    void ReturnAll();
    // How many of the row's corners lie in the viewport widened by expansion/2
    // above and below; the viewport-space corners are written to corners.
    int CornersInView(AbsRowInScroll* row, glm::vec2 corners[kCorners]) const;
    int ActiveIndexOf(int index) const;
    void SetScrollInput(bool on);
    void LandRow(engine::Ref<AbsRowInScroll> clone, int destination, std::function<void()> done);
    void MakeRoom(engine::Ref<AbsRowInScroll> clone, int destination, std::function<void()> done);

    std::unique_ptr<Pool> m_Pool;
    float templateSize_ = -1.0f;
    engine::EventToken valueChanged_ = engine::kNoEventToken;
};
