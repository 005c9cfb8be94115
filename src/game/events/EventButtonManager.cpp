/*
 * Plays two tween sequences over one shared list of buttons. Each animation first drops dead
 * entries and sorts the rest, then lays out its callbacks in that order. The fly-in ends by
 * starting the attention loop, which calls itself again after each round.
 */
#include "events/EventButtonManager.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/tween/DOTween.h"
#include "events/IEventButton.h"

void EventButtonManager::AddEventButton(IEventButton* button) {
    if (!button) return;
    for (const Entry& entry : listEventButton)
        if (entry.button == button) return;
    // A button that is no engine::Object gets no flag and counts as alive, so it stays listed
    // until RemoveEventButton or Reset.
    Entry entry{button, nullptr};
    if (auto* object = dynamic_cast<engine::Object*>(button)) entry.alive = object->AliveFlag();
    listEventButton.push_back(std::move(entry));
}

bool EventButtonManager::RemoveEventButton(IEventButton* button) {
    const auto found = std::find_if(listEventButton.begin(), listEventButton.end(),
                                    [button](const Entry& entry) { return entry.button == button; });
    if (found == listEventButton.end()) return false;
    listEventButton.erase(found);
    return true;
}

void EventButtonManager::DropGoneAndSort() {
    // Walking backwards keeps the indexes still to be visited valid after an erase. Dead entries
    // must go before the positions are read, since that calls into the button.
    for (std::size_t i = listEventButton.size(); i-- > 0;)
        if (!listEventButton[i].Alive()) listEventButton.erase(listEventButton.begin() + static_cast<std::ptrdiff_t>(i));
    if (listEventButton.size() <= 1) return;
    std::vector<std::pair<glm::vec2, Entry>> placed;
    placed.reserve(listEventButton.size());
    for (const Entry& entry : listEventButton) placed.emplace_back(entry.button->GetScreenPosition(), entry);
    // Positions (10, 5), (10, 9) and (4, 1) sort to (4, 1), (10, 9), (10, 5), as the larger y
    // counts as higher; equal positions keep their listed order.
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
        if (a.first.x != b.first.x) return a.first.x < b.first.x;
        return a.first.y > b.first.y;
    });
    for (std::size_t i = 0; i < placed.size(); ++i) listEventButton[i] = placed[i].second;
}

namespace {

// The button's step, skipped once its object is gone.
std::function<void()> OnLiveButton(const EventButtonManager::Entry& entry, void (IEventButton::*step)()) {
    // The entry is captured by value, since the list may be changed or cleared before the step is
    // due.
    return [entry, step] {
        if (entry.Alive()) (entry.button->*step)();
    };
}

} // namespace

void EventButtonManager::PlayVisualFlyAnim(std::function<void()> onComplete) {
    sequence.Kill();
    DropGoneAndSort();
    sequence = engine::DOTween::Sequence();
    for (const Entry& entry : listEventButton) {
        // Asked while the sequence is built, so a button that cannot jump costs no gap. Three
        // jumpers start at 0, 0.6 and 1.2 s, onComplete follows at 1.8 s and the loop at 3.8 s.
        if (!entry.button->CanStartFlyJump()) continue;
        sequence.AppendCallback(OnLiveButton(entry, &IEventButton::StartFlyJump));
        sequence.AppendInterval(kFlyJumpGap);
    }
    sequence.AppendCallback([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
    sequence.AppendInterval(kAfterFlyIn);
    sequence.AppendCallback([] { PlayAnimActive(); });
}

void EventButtonManager::PlayAnimActive() {
    tweenAnimIcon.Kill();
    DropGoneAndSort();
    tweenAnimIcon = engine::DOTween::Sequence();
    for (const Entry& entry : listEventButton) {
        tweenAnimIcon.AppendCallback(OnLiveButton(entry, &IEventButton::Animate));
        tweenAnimIcon.AppendInterval(kAnimateGap);
    }
    tweenAnimIcon.AppendInterval(kLoopRest);
    // Starting over through a new call sorts the list afresh, so buttons added meanwhile join the
    // next round. With three buttons a round takes 3 * 4 + 7 = 19 s.
    tweenAnimIcon.AppendCallback([] { PlayAnimActive(); });
    tweenAnimIcon.Play();
}

void EventButtonManager::StopAnimActive() {
    tweenAnimIcon.Kill();
    sequence.Kill();
}

void EventButtonManager::Reset() {
    StopAnimActive();
    listEventButton.clear();
    sequence = {};
    tweenAnimIcon = {};
}
