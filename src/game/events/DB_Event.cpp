/*
 * Keeps an event's two lookup maps pointing into its own gift and language lists through copies
 * and moves, and derives its phase from the clock. Init must run after a load, since it fills the
 * maps and prepares the entries. Code that adds to or removes from either list must run it again,
 * because the maps hold raw pointers to list elements.
 */
#include "events/DB_Event.h"

#include <utility>

#include "sdk/SdkUtil.h"

namespace {

// Leaves out the lists and maps, which copy and move treat differently. A new plain field must be
// added here, or both would drop it.
void CopyFields(DB_Event& to, const DB_Event& from) {
    to.id = from.id;
    to.eventName = from.eventName;
    to.name = from.name;
    to.position = from.position;
    to.idCollection = from.idCollection;
    to.startTime = from.startTime;
    to.startActiveTime = from.startActiveTime;
    to.endActiveTime = from.endActiveTime;
    to.endPreviewTime = from.endPreviewTime;
    to.limitDaily = from.limitDaily;
    to.timeAction = from.timeAction;
    to.otherData = from.otherData;
    to.status = from.status;
}

} // namespace

DB_Event::DB_Event(const DB_Event& other) { *this = other; }

DB_Event& DB_Event::operator=(const DB_Event& other) {
    if (this == &other) return *this;
    CopyFields(*this, other);
    gifts = other.gifts;
    languages = other.languages;
    RebuildMaps();
    return *this;
}

DB_Event::DB_Event(DB_Event&& other) noexcept { *this = std::move(other); }

DB_Event& DB_Event::operator=(DB_Event&& other) noexcept {
    // Without this check, a self-move would clear its own maps below.
    if (this == &other) return *this;
    CopyFields(*this, other);
    // Moving a list keeps its elements where they are, so the other's maps
    // point into what this one now holds.
    gifts = std::move(other.gifts);
    languages = std::move(other.languages);
    dicGift = std::move(other.dicGift);
    dicLangs = std::move(other.dicLangs);
    // A moved-from map may still hold entries, and they would point into lists this event now
    // owns.
    other.dicGift.clear();
    other.dicLangs.clear();
    return *this;
}

void DB_Event::RebuildMaps() {
    // The copied tiers and texts already carry their stamps and key maps;
    // only the pointers are remade.
    dicGift.clear();
    for (GroupEventGift& tier : gifts) dicGift.try_emplace(tier.typeGift, &tier);
    dicLangs.clear();
    for (DB_EventLang& lang : languages) dicLangs.try_emplace(lang.languageCode, &lang);
}

void DB_Event::Init() {
    initGift();
    initLangs();
}

void DB_Event::initGift() {
    dicGift.clear();
    for (GroupEventGift& tier : gifts) {
        auto [it, added] = dicGift.try_emplace(tier.typeGift, &tier);
        // A repeated tier type keeps its first tier; later ones stay in the list, unmapped and
        // with their gifts not initialised here.
        if (!added) continue;
        for (std::size_t i = 0; i < tier.data.size(); ++i)
            tier.data[i].Init(id, static_cast<std::int16_t>(i), tier.typeGift);
    }
}

void DB_Event::initLangs() {
    dicLangs.clear();
    for (DB_EventLang& lang : languages) {
        if (dicLangs.contains(lang.languageCode)) continue;
        lang.Init();
        dicLangs.emplace(lang.languageCode, &lang);
    }
}

void DB_Event::Update(std::int64_t nowMs) {
    // Each offset counts from startTime, and a phase begins exactly at its bound. With start 1000
    // and offsets 100, 500 and 600, the preview runs from 1000, Active from 1100, EndPreview from
    // 1500 and Close from 1600.
    if (nowMs < startTime) status = EEventStatus::Close;
    else if (nowMs < startTime + startActiveTime) status = EEventStatus::StartPreview;
    else if (nowMs < startTime + endActiveTime) status = EEventStatus::Active;
    else if (nowMs < startTime + endPreviewTime) status = EEventStatus::EndPreview;
    else status = EEventStatus::Close;
}

void DB_Event::Update() { Update(zentrik::sdk::SdkUtil::CurrentTimeMilis()); }

void DB_Event::EndEvent() {
    startActiveTime = 0;
    endActiveTime = 0;
    endPreviewTime = 0;
}
