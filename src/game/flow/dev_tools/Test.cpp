/*
 * Adds one attachment per particle group, all sharing the first attachment's target, and records
 * them in list so that Remove can destroy just those.
 */
#include "flow/dev_tools/Test.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/rope/ParticleAttachment.h"
#include "engine/rope/RopeActor.h"
#include "engine/rope/RopePathBlueprint.h"

void Test::TestRope() {
    auto* rope = gameObject()->GetComponent<engine::RopeActor>();
    auto* first = gameObject()->GetComponent<engine::ParticleAttachment>();
    if (!rope || !first || !first->target()) {
        engine::Log::Warning("Test: no rope with an attachment on " + gameObject()->name());
        return;
    }
    engine::Transform* target = first->target();
    const int groups = static_cast<int>(rope->blueprint().groups().size());
    // Groups are addressed by index: three groups give attachments for 0, 1 and 2. A second call
    // adds another set to the same list.
    for (int group = 0; group < groups; ++group) {
        auto* attachment = gameObject()->AddComponent<engine::ParticleAttachment>();
        attachment->set_target(target);
        attachment->set_particleGroup(group);
        list.emplace_back(attachment);
    }
}

void Test::Remove() {
    // An attachment may already be gone, so each reference is tested.
    for (const engine::Ref<engine::ParticleAttachment>& attachment : list)
        if (attachment) engine::Object::Destroy(attachment.get());
    list.clear();
}
