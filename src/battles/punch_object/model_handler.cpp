/*
 * Takes the target from its fall to its break-up. Update pushes it down until the first ground
 * contact clears isMoveContinue, and Land then schedules the controls. A touch by a named hand
 * leads to TakePunch, which uses up the manager's isFirstHit, plays the effects and passes on to
 * the damage handler. FallApart ends the target by turning the meshes below it into separate
 * bodies.
 */
#include "battles/punch_object/model_handler.h"

#include "battles/punch_object/mini_game_cam_controller.h"
#include "battles/punch_object/mini_game_damage_handler.h"
#include "battles/punch_object/mini_game_module_manager.h"
#include "battles/punch_object/mini_game_ui_listener.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "framework/effects/effects.h"
#include "framework/hub/vexa.h"

namespace brawn {
namespace {

constexpr float kDropForce = 8000;
constexpr float kShake = 0.3f;
constexpr float kControlsDelay = 1.3f;
/// Of a piece's box, so that neighbours do not start out wedged together.
constexpr float kPieceFit = 0.85f;
constexpr float kPieceGravity = 3;

void Scatter(GameObject& piece, Vec3 centre) {
    const Bounds box = piece.Get<MeshRenderer>()->WorldBounds();
    const Vec3 middle = (box.min + box.max) / 2.0f;
    // The box is measured in world space, but the collider's centre is local to the piece, hence
    // the conversion.
    piece.Add<BoxCollider>((box.max - box.min) * kPieceFit, piece.InverseTransformPoint(middle));
    auto& body = piece.Add<Rigidbody>();
    body.constraints = Rigidbody::FreezePositionZ;
    body.gravityScale = kPieceGravity;
    body.bounciness = 0.3f;
    // Up and apart, the top the most, and on the whole away from the fist.
    body.velocity.x = 0.8f + 1.4f * (middle.x - centre.x) + Random::Range(-1.0f, 1.0f);
    // A piece whose middle is at height 2 starts upwards at 5.6 to 7.6: 3 + 2.6, plus up to 2.
    body.velocity.y = 3 + 1.3f * middle.y + Random::Range(0.0f, 2.0f);
    for (const int axis : {0, 1, 2}) body.angularVelocity[axis] = Random::Range(-3.5f, 3.5f);
}

}  // namespace

MiniGameModuleManager& modelHandler::Manager() const {
    return *Owner().GetInParent<MiniGameModuleManager>();
}

void modelHandler::Update() {
    if (isMoveContinue) rb->AddForce(-kUp * kDropForce * Time::DeltaTime());
}

void modelHandler::OnCollisionEnter(Collider& other) {
    // The layer is tested first, so touching anything but the ground leaves the push on; the
    // exchange lets Land run once.
    if (other.Owner().layer == kGroundLayer && std::exchange(isMoveContinue, false)) Land();
    for (const char* hand : MiniGameModuleManager::kHandNames) {
        if (other.Owner().name == hand) TakePunch();
    }
}

void modelHandler::Land() {
    Log::Info("eneter in ground hit collison");
    Manager().miniGameCamController->Shake(kShake);
    Owner().Add<BlobShadow>(3.0f);
    effects::PlayAt(effects::DustPuff(), Owner().Position(), 2);
    Vexa::PlaySound({"sounds/fall.wav"});
    Manager().miniGameUiListiner->Invoke(&MiniGameUiListiner::_enableCanvsObjects, kControlsDelay);
}

void modelHandler::TakePunch() {
    MiniGameModuleManager& game = Manager();
    // The first contact clears the flag, so a hand that touches several times in one punch deals
    // its damage once.
    if (!std::exchange(game.isFirstHit, false)) return;
    effects::PlayAt(effects::HitSpark(), game.sphereCollider->WorldCenter(), 0.2f * float(game.punch.force));
    game.sphereCollider->SetEnabled(false);
    game.miniGameCamController->Shake(kShake);
    Vexa::PlaySound({fmt::format("sounds/hit_{}.wav", game.punch.word)});
    if (ballAnim) {
        Log::Info("enter sub body");
        ballAnim->Play("hitBaloon");
    }
    if (modelAnim) modelAnim->Play("HitModelAnimation");
    game.miniGameDamgeHandler->ApplyDamage();
}

void modelHandler::FallApart() {
    for (const Ref<Animator>& animator : {ballAnim, modelAnim}) {
        if (animator) animator->SetEnabled(false);
    }
    if (scoreText) scoreText->Owner().SetActive(false);
    rb->isKinematic = true;
    // Gathered first and scattered afterwards, because Scatter adds components to the very objects
    // that Visit walks through. Meshes that already have a collider are left out.
    std::vector<GameObject*> pieces;
    Owner().Visit([&](GameObject& part) {
        if (part.Get<MeshRenderer>() && !part.Get<Collider>()) pieces.push_back(&part);
    });
    for (GameObject* piece : pieces) Scatter(*piece, Owner().Position());
    Vexa::PlaySound({"sounds/smash.wav"});
}

}  // namespace brawn
