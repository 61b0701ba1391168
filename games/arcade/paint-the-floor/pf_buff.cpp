/*
 * Gives the pick-up's effect to the painter that touches it. The trigger finds the touched body,
 * Receiver chooses a painter component on it, and ApplyBuff starts the effect and its sound. The
 * pick-up then switches itself off and stays so until it is placed again.
 */
#include "games/arcade/paint-the-floor/pf_buff.h"

#include "games/arcade/paint-the-floor/pf_buff_manager.h"
#include "games/arcade/paint-the-floor/pf_hit_effect.h"
#include "games/arcade/paint-the-floor/pf_manager.h"
#include "games/arcade/paint-the-floor/pf_player_com.h"
#include "games/arcade/paint-the-floor/pf_sound_management.h"

#include "engine/core/object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"

const char* PFBuff::SoundName(BuffType kind) {
    switch (kind) {
    case BuffType::BombUp:
        return "BombUp";
    case BuffType::ScaleUp:
        return "ScaleUp";
    default:
        return "SpeedUp";
    }
}

// A painter's collider may sit on a child of its body.
void PFBuff::OnTriggerEnter2D(engine::Collider2D& other) {
    // Once one painter has taken the pick-up, a further contact finds it inactive, so the effect
    // is not given twice.
    if (!object().activeInHierarchy())
        return;
    engine::Object* touching = &other.object();
    // The tag may be on the body or on the collider's own object, but the painter is looked up on
    // the body.
    if (engine::Rigidbody2D* rb = other.attachedRigidbody())
        touching = &rb->object();
    if (!touching->CompareTag(kPlayerTag) && !other.object().CompareTag(kPlayerTag))
        return;
    PFPlayer* painter = Receiver(*touching);
    if (!painter)
        return;
    ApplyBuff(*painter, durationTime);
    if (PFHitEffect* fx = HitEffect.get()) {
        fx->transform().setLocalPosition(transform().localPosition());
        fx->object().SetActive(true);
        fx->Play(PFHitEffect::kStateHit);
    }
    object().SetActive(false);
}

// Two players: the human painter of that object. Against the bot: its bot
// painter when it has one.
PFPlayer* PFBuff::Receiver(engine::Object& touching) const {
    const Brimo::PFManager* m = manager.get();
    const bool bot = m && m->IsBot;
    if (bot) {
        // The bot painter is also a PFPlayer, so it is asked for by its own type first; the
        // general lookup could return another painter on the same body.
        if (auto* com = touching.GetComponent<PFPlayerCom>())
            return com;
        return touching.GetComponent<PFPlayer>();
    }
    for (PFPlayer* p : touching.GetComponents<PFPlayer>())
        if (!p->isCom)
            return p;
    return nullptr;
}

void PFBuff::ApplyBuff(PFPlayer& painter, float duration) {
    PFBuffManager* s = spawner.get();
    engine::Handle<PFBuffManager> owner;
    if (s) {
        // Set before the routine starts, so that this line cannot overwrite what the routine does
        // to the flag through its owner handle.
        s->isAppliedEffect = true;
        owner = s->handleAs<PFBuffManager>();
    }
    switch (buffType) {
    case BuffType::SpeedUp:
        // The routine is started on the painter because the pick-up is switched off right after
        // this call, while the effect has to go on.
        painter.StartRoutine(painter.SpeedUp(duration, owner));
        break;
    case BuffType::BombUp:
        painter.StartRoutine(painter.BombUpCoroutine(duration, owner));
        break;
    case BuffType::ScaleUp:
        painter.StartRoutine(painter.ScaleUp(duration, owner));
        break;
    }
    if (PFSoundManagement* sound = PFSoundManagement::instance())
        sound->Play(SoundName(buffType));
}
