/*
 * Switches a node's two marks independently of each other; an unset mark is skipped.
 */
#include "events/ProgressNode.h"

#include "engine/core/GameObject.h"

void ProgressNode::EnableComplete(bool on) {
    if (engine::GameObject* mark = completeObj.get()) mark->SetActive(on);
}

void ProgressNode::EnablePlayer(bool on) {
    if (engine::GameObject* mark = playerObj.get()) mark->SetActive(on);
}
