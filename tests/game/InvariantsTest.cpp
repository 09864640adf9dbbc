/*
 * Spoils a healthy world one field at a time and expects the invariant check to throw a violation
 * that names the fault, then puts the field back. A second test holds the time scale at zero and
 * expects the monkey's play to end with the same kind of violation.
 */
#include "playtest/monkey/Invariants.h"

#include "engine/core/Time.h"
#include "game/support/WorldTest.h"
#include "playtest/monkey/GameMonkey.h"

namespace Kettlemoor {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using InvariantsTest = WorldTest;

TEST_F(InvariantsTest, EachKindOfDisorderIsNoticed) {
  const Ref<MogwickEntity> mine = Put(Home(), 0, 2);
  const Ref<Slot> slot = Home()->slots[0], other = RivalBase()->slots[0];
  Playtest::Invariants invariants;
  // The check has to pass before each fault, which also proves that the last one was fully undone.
  // T is deduced from the field alone, so that nullptr, {mine} and plain numbers convert to the
  // field's type.
  const auto expectNoticed = [&]<class T>(T& field, std::type_identity_t<T> wrong, const char* complaint) {
    EXPECT_NO_THROW(invariants.Check());
    const T right = std::exchange(field, wrong);
    EXPECT_THAT([&] { invariants.Check(); }, ThrowsMessage<Playtest::Violation>(HasSubstr(complaint)));
    field = right;
  };
  GameData::I()->SetSlotMoneyGenerated(0, slot->totalMoneyGenerated = 5);

  expectNoticed(other->currentMogwick, mine, "2 slots");
  expectNoticed(slot->currentMogwick, nullptr, "0 slots");
  expectNoticed(RivalBase()->mogwicks, {mine}, "2 bases");
  expectNoticed(mine->ownerBase, RivalBase(), "not in one place");
  expectNoticed(other->isEmpty, false, "has 0 creatures");
  expectNoticed(Rival()->isCarrying, true, "carrying");
  expectNoticed(mine->data.id, 3, "creature 3 with $5, but the save says 2");
  expectNoticed(slot->totalMoneyGenerated, 4, "with $4, but the save says 2 with $5");
  expectNoticed(Me()->money, 7, "the character 7");
  // Wallet and character now agree on 7, which leaves the save as the one that differs. Nothing is
  // put back, as no check follows.
  Wallet()->money = Me()->money = 7;
  EXPECT_THAT([&] { invariants.Check(); }, ThrowsMessage<Playtest::Violation>(HasSubstr("the save 1000")));
}

TEST_F(InvariantsTest, TheMonkeyStopsAtAFrozenGame) {
  Playtest::GameMonkey monkey(tester, 1, [] {});
  tester.runFrame = [&] {
    Time::SetScale(0);
    runtime->Step();
  };
  EXPECT_THAT([&] { monkey.Play(60); }, ThrowsMessage<Playtest::Violation>(HasSubstr("time scale stays 0")));
}

}  // namespace
}  // namespace Kettlemoor
