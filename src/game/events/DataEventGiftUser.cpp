/*
 * Finds gift states by index through dicState, which holds list positions rather than pointers, so
 * entries stay right when the list grows. Init must run again after the list is replaced or
 * reordered.
 */
#include "events/DataEventGiftUser.h"

void DataEventGiftUser::Init() {
    dicState.clear();
    if (!state) state.emplace();
    for (std::size_t i = 0; i < state->size(); ++i) dicState.try_emplace((*state)[i].id, i);
}

StateGiftEvent* DataEventGiftUser::Find(std::int16_t index) {
    auto found = dicState.find(index);
    return found == dicState.end() || !state ? nullptr : &(*state)[found->second];
}

const StateGiftEvent* DataEventGiftUser::Find(std::int16_t index) const {
    auto found = dicState.find(index);
    return found == dicState.end() || !state ? nullptr : &(*state)[found->second];
}

// The reference lasts until the next append, which may move the list's storage.
StateGiftEvent& DataEventGiftUser::Get(std::int16_t index) {
    if (StateGiftEvent* existing = Find(index)) return *existing;
    if (!state) state.emplace();
    state->push_back(StateGiftEvent{.id = index});
    dicState[index] = state->size() - 1;
    return state->back();
}
