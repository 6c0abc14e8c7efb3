/*
 * Spawns character prefabs in a playtest and checks the animator state that speed and throw inputs
 * lead to, and that two strangers spawned in a row get different hat models.
 */
#include "engine/animation/animator.h"
#include "engine/render/model.h"
#include "engine/render/model_renderer.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

TEST(Person, WalksCastsAndWaitsOnSpeedAndThrowStateAlone) {
  Playtest::Prepare({});
  const Ref<Animator> animator = Spawn("[{use: characters/person}]")->Get<Animator>();
  const auto stateAfter = [&](float moveSpeed, bool throwing) {
    animator->SetFloat("MoveSpeed", moveSpeed);
    animator->SetBool("ThrowState", throwing);
    Playtest::Wait(1);
    return animator->StateName();
  };
  // The order of these calls matters, because the state depends on what came before: speed 0
  // without a throw gives Idle after Walk, but Wait after Cast.
  EXPECT_EQ(stateAfter(16, false), "Walk");
  EXPECT_EQ(stateAfter(0, false), "Idle");
  EXPECT_EQ(stateAfter(0, true), "Cast");
  EXPECT_EQ(stateAfter(0, false), "Wait");
  EXPECT_EQ(stateAfter(2, false), "Walk");
}

TEST(Person, StrangersWearDifferentHats) {
  Playtest::Prepare({});
  const auto nextHat = [] {
    return Spawn("[{use: characters/stranger}]")->FindDescendant("Hat")->Get<ModelRenderer>()->GetModel();
  };
  const Shared<Model> first = nextHat();
  EXPECT_NE(nextHat()->AssetPath(), first->AssetPath());
}

}  // namespace
}  // namespace Pelorix
