/*
 * Fills a list by matching item i to entry i, creating entries only when there are more items than
 * before. Init first cancels the old reveals, then fills and filters the entries, hides the
 * surplus and finally schedules the new reveals.
 */
#include "ui/ListResUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "ui/ResUI.h"

// Being ignored wins over being listed in onlyType; an empty onlyType lets every other kind
// through.
bool ListResUI::Shows(zentrik::sdk::RES_type type) const {
    if (std::find(ignoreType.begin(), ignoreType.end(), type) != ignoreType.end()) return false;
    return onlyType.empty() || std::find(onlyType.begin(), onlyType.end(), type) != onlyType.end();
}

void ListResUI::CancelReveals() {
    sequence.Kill();
    listAnimRes.clear();
}

void ListResUI::OnDisable() { CancelReveals(); }

void ListResUI::Init(const std::vector<DataResource>& items, bool isAnim, bool) {
    CancelReveals();
    if (items.empty()) {
        for (const auto& entry : listRes) {
            if (entry) entry->gameObject()->SetActive(false);
        }
        if (isOffOnNotData && holdRes) holdRes->gameObject()->SetActive(false);
        return;
    }
    if (!holdRes) holdRes = transform();
    holdRes->gameObject()->SetActive(true);

    int shown = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A filtered item still uses up its entry, so the indices stay in step.
        if (i >= listRes.size()) {
            ResUI* made = engine::Instantiate<ResUI>(resPf, holdRes.get());
            if (!made) {
                engine::Log::Error("ListResUI: the entry template of " + gameObject()->name() + " makes no ResUI");
                break;
            }
            // Hidden at first, so a new entry that is to be animated is not seen before its turn.
            made->gameObject()->SetActive(false);
            listRes.emplace_back(made);
        }
        ResUI* entry = listRes[i].get();
        if (!entry) continue;
        if (!Shows(items[i].resType)) {
            entry->gameObject()->SetActive(false);
            continue;
        }
        if (isAnim) listAnimRes.emplace_back(entry);
        else entry->gameObject()->SetActive(true);
        entry->Init(&items[i]);
        ++shown;
    }
    if (shown == 0 && isOffOnNotData) holdRes->gameObject()->SetActive(false);
    for (std::size_t i = items.size(); i < listRes.size(); ++i) {
        if (listRes[i]) listRes[i]->gameObject()->SetActive(false);
    }

    if (listAnimRes.empty()) return;
    // SetUpdate(true) keeps the reveals running while game time is paused.
    sequence = engine::DOTween::Sequence().SetId(this).SetUpdate(true);
    for (std::size_t j = 0; j < listAnimRes.size(); ++j) {
        engine::Ref<ResUI> entry = listAnimRes[j];
        // Counts shown entries only: of three items with the second ignored, the reveals come at 0
        // and 0.15 s.
        sequence.InsertCallback(kRevealStep * static_cast<float>(j), [entry] {
            if (entry) entry->gameObject()->SetActive(true);
        });
    }
}
