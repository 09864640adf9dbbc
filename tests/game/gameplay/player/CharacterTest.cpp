/*
 * Drives a character through simulated frames and checks its walking, fighting, stealing, emotes,
 * interaction and pet. Each test starts with the player on STREET, and puppets placed at offsets
 * from it act as thieves, attackers or victims. Actions come either from simulated keys or from
 * direct calls, and their effects show only after RunFor, Step or RunUntil has advanced the game.
 * Many checks come in pairs just before and just after a moment, so the durations passed to RunFor
 * are part of what is tested.
 */
#include "game/support/CharacterTest.h"

#include "app/audio/AudioEvent.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/animation/ESpine.h"
#include "game/gameplay/emote/EmojiManager.h"
#include "game/gameplay/pet/PetController.h"
#include "game/gameplay/player/InteractionDetector.h"

namespace Kettlemoor {
namespace {

using ::testing::ElementsAre;

TEST_F(CharacterTest, CarryingAndBoostsScaleTheWalk) {
  // Returns the speed as a multiple of baseSpeed, so 1 is a plain walk. Teleporting back first
  // gives each walk the same start, and the velocity is read right after the hold.
  const auto paceOfAWalk = [&] {
    player->Rb()->Teleport(STREET);
    tester.Hold(Key::D, 0.6);
    return player->Rb()->Velocity().x / player->baseSpeed;
  };
  EXPECT_NEAR(paceOfAWalk(), 1, 0.01);
  Stock(RivalBase())->currentMogwick->Interact(player);
  EXPECT_NEAR(paceOfAWalk(), 0.6, 0.01);
  // The boost multiplies the carrying pace instead of replacing it: 0.6 doubled is 1.2.
  player->ApplySpeedBoost(5);
  EXPECT_NEAR(paceOfAWalk(), 1.2, 0.01);
  player->DisableAllInput();
  EXPECT_NEAR(paceOfAWalk(), 0, 0.01);
}

TEST_F(CharacterTest, AnticsBeginAfterFourIdleSecondsAndGiveWayToIdleAgain) {
  const auto figure = AddPuppet({4, 0})->GetESpine();
  // The two waits straddle the four-second mark: 3.8 seconds still shows animation 0, and 4.1
  // shows one of the antics.
  RunFor(3.8);
  EXPECT_EQ(figure->GetCurrentAnimationID(), 0);
  RunFor(0.3);
  const int antic = figure->GetCurrentAnimationID();
  EXPECT_THAT(GameConstants::Animations::FREE_ANIMS, ::testing::Contains(antic));
  // The antic repeats. After two more durations it still plays, and it must give way to idling
  // within one further duration plus half a second.
  RunFor(2 * figure->GetAnimationDuration(antic));
  EXPECT_EQ(figure->GetCurrentAnimationID(), antic);
  EXPECT_TRUE(
      RunUntil([&] { return figure->GetCurrentAnimationID() == 0; }, figure->GetAnimationDuration(antic) + 0.5));
}

TEST_F(CharacterTest, AHitKnocksOneThiefBackAndSendsItsLootHome) {
  const Ref<Slot> slot = Stock(Home());
  const Ref<MogwickEntity> creature = slot->currentMogwick;
  const auto thief = AddPuppet({1.5f, 0});
  // The bystander is nearer than the thief, about 1.14 units against 1.5, and still must not be
  // stunned, so a hit can't simply strike whoever is closest or everyone around.
  const auto bystander = AddPuppet({0.9f, -0.7f});
  creature->Interact(thief);
  ASSERT_TRUE(thief->isCarrying);
  // Taken before the blow, because the knock-back of 4 units is measured from here.
  const float startX = thief->Position().x;

  tester.Press(Key::Space);
  ASSERT_TRUE(RunUntil([&] { return thief->CurrentState() == PlayerState::Stunned; }, 0.3));
  EXPECT_FALSE(thief->isCarrying);
  // The loot is home at the moment the stun begins, with its place, owner and scale restored, and
  // not after some journey back.
  EXPECT_EQ(creature->Position(), slot->Position());
  EXPECT_EQ(creature->OwnerBase(), Home());
  EXPECT_EQ(creature->GetObject()->WorldScale(), Vec2{1});

  // The stun outlasts these 2 seconds and is over 0.4 seconds later, which brackets its length.
  RunFor(2);
  EXPECT_EQ(thief->CurrentState(), PlayerState::Stunned);
  EXPECT_NEAR(thief->Position().x, startX + 4, 0.1);
  EXPECT_FALSE(thief->attackExplosionFX->IsActiveSelf());
  EXPECT_NE(bystander->CurrentState(), PlayerState::Stunned);
  RunFor(0.4);
  EXPECT_EQ(thief->CurrentState(), PlayerState::Idle);
  EXPECT_FALSE(thief->stunEffect->IsActiveSelf());
  // The slot earns again, so the returned creature really is back at work.
  EXPECT_GT(slot->TotalMoneyGenerated(), 0);
}

TEST_F(CharacterTest, AnOpenPopupPutsThePlayerOutOfReach) {
  const auto attacker = AddPuppet({-1.5f, 0});
  // The second after the attack gives the delayed hit time to land before the state is read.
  const auto swing = [&] {
    attacker->TryAttack();
    RunFor(1);
    return player->CurrentState();
  };
  player->SetUninteractableLayer();
  // The second call must not remember the out-of-reach layer as the original one. Otherwise the
  // single restore below would leave the player unreachable and the last swing would miss.
  player->SetUninteractableLayer();
  EXPECT_EQ(swing(), PlayerState::Idle);
  player->RestoreOriginalLayer();
  EXPECT_EQ(swing(), PlayerState::Stunned);
}

TEST_F(CharacterTest, AHitOrAKnockBackEndsWithItsCharacters) {
  const auto vanishing = AddPuppet({1.5f, 0});
  int hits = 0;
  player->OnPlayerAttacked.Add([&](auto) { ++hits; });
  player->TryAttack();
  // The hit lands some time after TryAttack, so the target is gone before it is struck, and the
  // attack must not be reported.
  DestroyImmediate(vanishing->GetObject());
  RunFor(1);
  EXPECT_EQ(hits, 0);

  // The same with the roles turned round: an attacker destroyed in the middle of its swing no
  // longer stuns anyone.
  const auto attacker = AddPuppet({-1.5f, 0});
  attacker->TryAttack();
  DestroyImmediate(attacker->GetObject());
  RunFor(1);
  EXPECT_EQ(player->CurrentState(), PlayerState::Idle);

  for (const double into : {0.2, 1.0}) {  // In the air, and lying down.
    const auto victim = AddPuppet({1.5f, 0});
    victim->TakeDamage(player->Position());
    RunFor(into);
    DestroyImmediate(victim->GetObject());
    // Nothing is asserted in this loop. The extra time gives any leftover part of the knock-back
    // the chance to run after its character is gone.
    RunFor(2);
  }
}

TEST_F(CharacterTest, AKnockBackWithoutItsAnimationStillEnds) {
  const auto victim = AddPuppet({1.5f, 0});
  // With this index the knock-back has no animation to wait for, so its end must come from
  // elsewhere: still stunned at 1.4 seconds, idle at 1.6.
  victim->failAnimIndex = 999;
  victim->TakeDamage(player->Position());
  RunFor(1.4);
  EXPECT_EQ(victim->CurrentState(), PlayerState::Stunned);
  RunFor(0.2);
  EXPECT_EQ(victim->CurrentState(), PlayerState::Idle);
}

TEST_F(CharacterTest, InputComesBackWhenAKnockBackOutlastsTheTimedStun) {
  player->TakeDamage(Vec2{0});
  // Two stuns overlap. The timed one runs out after half a second, while the knock-back goes on.
  player->ApplyStun(0.5f);
  RunFor(1);
  // After one second only the knock-back is left, and it alone must keep the input off. Input
  // returns with the later of the two, not the first to end.
  EXPECT_FALSE(player->EnableKeyboardInput());
  ASSERT_TRUE(RunUntil([&] { return player->CurrentState() == PlayerState::Idle; }));
  EXPECT_TRUE(player->EnableKeyboardInput());
  EXPECT_TRUE(player->UseVirtualJoystick());
}

TEST_F(CharacterTest, LosingTheCarriedCreatureEndsTheCarry) {
  Stock(RivalBase())->currentMogwick->Interact(player);
  EXPECT_EQ(GameData::I()->CurrentBGM(), AudioEvent::BGM_STEALING_THEME_LOOP_GROUP);
  // Attacking while carrying leaves the player in the Attack state even a second later, so the
  // return to Idle below must come from losing the creature.
  player->TryAttack();
  RunFor(1);
  EXPECT_EQ(player->CurrentState(), PlayerState::Attack);

  Destroy(player->CarriedMogwick()->GetObject());
  // Gives the destruction and the carry's own check a few frames to happen.
  Step(3);
  EXPECT_FALSE(player->isCarrying);
  EXPECT_EQ(player->CurrentState(), PlayerState::Idle);
  EXPECT_EQ(GameData::I()->CurrentBGM(), AudioEvent::BGM_IN_GAME);
}

TEST_F(CharacterTest, ARoomChangeEndsTheStealingMusic) {
  // The room changes while the creature is still carried, so no delivery or drop is there to stop
  // the stealing theme.
  Stock(RivalBase())->currentMogwick->Interact(player);
  RunFor(1);
  Session()->RestartGame();
  RunFor(1);
  EXPECT_EQ(GameData::I()->CurrentBGM(), AudioEvent::BGM_IN_GAME);
}

TEST_F(CharacterTest, WalletsSaturateAndAStaleOneBuysNothing) {
  const auto rich = AddPuppet({4, 0});
  rich->SetMoney(2'000'000'000);
  // The sum, 4,000,000,000, is beyond an int, so the amount stops at 2,147,483,647 instead of
  // wrapping to a negative one.
  rich->AddMoney(2'000'000'000);
  EXPECT_EQ(rich->money, std::numeric_limits<int>::max());

  EXPECT_TRUE(player->SpendMoney(900));
  EXPECT_EQ(Wallet()->GetMoney(), 100);
  // Changes only the player's own copy. The wallet still holds 100, so spending 500 is refused and
  // the copy is brought back to 100.
  player->SetMoney(5000);
  EXPECT_FALSE(player->SpendMoney(500));
  EXPECT_EQ(player->money, 100);
}

TEST_F(CharacterTest, AReusedBubbleBelongsToItsNewCharacterAlone) {
  const auto emotes = EmojiManager::Instance();
  const auto first = AddPuppet({3, 0});
  const auto second = AddPuppet({5, 0});
  // A bubble hangs under the character it belongs to, so looking it up by path tells whose it is.
  const auto bubbleOf = [](auto character) { return character->GetObject()->FindChild("emotes/cool"); };
  // With a single bubble free, the second character has to get the very one the first gave back,
  // which is what the test is about.
  for (int i = 1; i < emotes->poolSize; ++i) emotes->ShowEmoji(EmojiType::Cool, {});  // Leaves one in the queue.

  first->ShowEmoji(EmojiType::Cool);
  const Ref<SceneObject> bubble = bubbleOf(first);
  ASSERT_TRUE(bubble);
  RunFor(1);
  first->HideCurrentEmoji();
  EXPECT_EQ(emotes->ShowingOf(bubble), 0);
  first->ShowEmoji(EmojiType::Cool);
  EXPECT_FALSE(bubbleOf(first)) << "within the cooldown";

  second->ShowEmoji(EmojiType::Cool);
  ASSERT_EQ(bubbleOf(second), bubble);
  // The first showing began 1 second before the second, so now 2.5 seconds have passed since it.
  // Its timer would have run out by now, while the second showing ends only between 1.5 and 2.1
  // seconds after its own start.
  RunFor(1.5);
  EXPECT_TRUE(bubble->IsActiveSelf()) << "the first showing's timer hid it";
  RunFor(0.6);
  EXPECT_FALSE(bubbleOf(second));

  // Enough showings to use each bubble of the pool again, this one included. The second character
  // has lost it by then, and its hide must not reach the new showing.
  for (int i = 0; i < emotes->poolSize; ++i) emotes->ShowEmoji(EmojiType::Cool, {});
  second->HideCurrentEmoji();
  EXPECT_TRUE(bubble->IsActiveSelf()) << "its last owner hid it";
}

TEST_F(CharacterTest, TheDetectorReportsTheNearestThingAndInteractUsesIt) {
  // The least that can be interacted with: it always agrees and counts how often it was used.
  struct Lever : Component, IInteractable {
    bool CanInteract(Ref<BasePlayerController>) override { return true; }
    void Interact(Ref<BasePlayerController>) override { ++pulls; }
    int pulls = 0;
  };
  const auto addLever = [&](std::string name, float offset, const char* layer) {
    const auto object = SceneObject::Create(std::move(name), nullptr, STREET + Vec2{offset, 0});
    object->SetLayer(Layers::Named(layer));
    object->Add<CircleCollider>(0.3f, Collider::Kind::Trigger);
    return object->Add<Lever>();
  };
  const auto detector = player->Get<InteractionDetector>();
  std::vector<std::string> reported;
  const auto listener = detector->OnCurrentInteractableChanged.Add(
      [&](Ref<IInteractable> nearest) { reported.push_back(nearest ? nearest.As<Component>()->Name() : "none"); });

  const auto far = addLever("far", 0.9f, IInteractable::LAYER);
  const auto near = addLever("near", -0.6f, IInteractable::LAYER);
  // The closest of the three, but on another layer, so it must never be reported.
  addLever("scenery", 0.1f, "Default");
  Step(3);
  tester.Press(Key::E);
  EXPECT_EQ(near->pulls, 1);

  Destroy(near->GetObject());
  Step(3);
  detector->ForceRemoveInteractable(far);
  // Exactly three reports: one for each change, and none for frames in which the nearest thing
  // stays the same.
  EXPECT_THAT(reported, ElementsAre("near", "far", "none"));
  // The detector now offers nothing, but with its mask the player can search for itself and still
  // find the far lever.
  player->interactableLayer = detector->interactableLayerMask;
  tester.Press(Key::E);
  EXPECT_EQ(far->pulls, 1) << "found by the search that stands in for the detector";
  // The listener writes to a local vector, so it must not stay attached once the test returns.
  detector->OnCurrentInteractableChanged.Remove(listener);
}

TEST_F(CharacterTest, TheKeyActsJustWhereTheButtonIsOfferedAndNotThroughAWall) {
  const Ref<PlayerBase> besideThePlaza = Session()->GetPlayerBase(5);
  const Vec2 slot = Put(besideThePlaza, 1, 1)->Position();
  const auto steals = [&] {
    // Read before the key is pressed, since a successful steal changes what is offered. Button and
    // key must agree in each position.
    const bool offered = tester.CanTap("InteractButton");
    tester.Press(Key::E);
    EXPECT_EQ(player->isCarrying, offered);
    return player->isCarrying;
  };
  Teleport(player, slot + Vec2{3, 0});
  // Walks left into the wall, so the player ends up as near to the slot as it can get from
  // outside.
  tester.Hold(Key::A, 0.5);
  EXPECT_FALSE(steals()) << "pressed against the outside of the wall";
  Teleport(player, slot - Vec2{2.1f, 0});
  EXPECT_FALSE(steals());
  // The reach ends between 1.85 and 2.1 units. This position comes last because the player is
  // carrying afterwards.
  Teleport(player, slot - Vec2{1.85f, 0});
  EXPECT_TRUE(steals());
}

TEST_F(CharacterTest, ThePetRunsAfterThePlayerAndSettlesBesideIt) {
  GameData::I()->SetCurrentEquippedPet(0);
  Session()->ChangePet(0);
  const auto pet = FindInScene<PetController>();
  tester.Hold(Key::A, 1.5);
  EXPECT_EQ(pet->CurrentState, PetState::Follow);
  EXPECT_TRUE(pet->eSpine->IsFlippedX());
  int changes = 0;
  // Counts the state changes over 180 frames after the player stops. A few are fine, but a pet
  // caught at the edge between following and resting would change far more often.
  for (int frame = 0; frame < 180; ++frame) {
    const PetState before = pet->CurrentState;
    Step();
    changes += pet->CurrentState != before;
  }
  EXPECT_LE(changes, 5) << "it flickers between running and standing";
  EXPECT_EQ(pet->CurrentState, PetState::Idle);
  EXPECT_LT(Distance(pet->Position(), player->Position()), 2.6);

  const SkeletonAsset shown = pet->eSpine->SkeletonDataAsset();
  // A skin that doesn't exist leaves the current one in place.
  pet->SetSkin(99);
  EXPECT_EQ(pet->eSpine->SkeletonDataAsset(), shown);
  // The player walks off for two seconds, and the pet must stay where it was left.
  pet->SetCanFollow(false);
  const Vec2 left = pet->Position();
  tester.Hold(Key::D, 2);
  EXPECT_LT(Distance(pet->Position(), left), 0.2f);
}

}  // namespace
}  // namespace Kettlemoor
