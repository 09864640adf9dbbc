/*
 * Tests the pool server, which lends objects by key and takes them back for reuse. A PoolSubServer
 * supplies the table of keys and templates and is the parent of the pooled objects, while calls to
 * take and return go through the PoolServer. Taking an object activates it and returning it
 * deactivates it, so a test can read an object's state from the scene. The table must be in place
 * before the first object is taken.
 */
#include "sdk/pooling/PoolBase.h"
#include "sdk/pooling/PoolServer.h"
#include "support/EngineTest.h"

namespace Kivra {
namespace {

struct Item : PoolBase {};

// A template is a function that builds a fresh object on each call, so every pooled object is
// separate.
Template Variant(std::string name) {
  return [name] { return SceneObject::Create(name)->Add<Item>()->GetObject(); };
}

struct PoolTest : EngineTest {
  Ref<Item> Take(const std::string& key = "One", int index = -1) { return pools->Pool<Item>(key, index); }

  // Only one object is made in advance: the second "One" is ignored as a duplicate key, and "Many"
  // starts empty and builds its objects when asked.
  Ref<SceneObject> home = Spawn<PoolSubServer>([](PoolSubServer& subServer) {
                            subServer.SO.Entries = {{"One", {Variant("one")}, 1},
                                                    {"One", {Variant("ignored")}, 1},
                                                    {"Many", {Variant("a"), Variant("b"), Variant("c")}, 2, 0}};
                          })->GetObject();
  // Declared after `home`, so the server is fetched when the table already exists.
  Ref<PoolServer> pools = PoolServer::I();
};

TEST_F(PoolTest, IdleObjectsAreReusedInOrderAndMoreAreMadeOnDemand) {
  ASSERT_EQ(home->Children().size(), 1u);
  EXPECT_FALSE(home->Children()[0]->IsActiveSelf());

  const Ref<Item> first = Take(), second = Take();
  EXPECT_EQ(first->obj(), home->Children()[0]);
  EXPECT_EQ(second->Name(), "one");
  EXPECT_EQ(second->PoolKey(), "One_0");
  EXPECT_TRUE(second->obj()->IsActiveInHierarchy());

  first->obj()->SetParent(nullptr);
  second->obj()->SetParent(nullptr);
  // The false leaves the parent as it is, so this object stays at the top level, while the next
  // one goes back under `home`.
  pools->ReturnPool(second, 0, false);
  pools->ReturnPool(first);
  EXPECT_FALSE(second->obj()->IsActiveSelf());
  EXPECT_FALSE(second->obj()->Parent());
  EXPECT_EQ(first->obj()->Parent(), home);
  // The object that was returned first is lent first.
  EXPECT_EQ(Take(), second);
  EXPECT_EQ(Take(), first);
  EXPECT_FALSE(Take("Unknown"));
}

TEST_F(PoolTest, AnIndexOutOfRangeDrawsAmongTheAllowedVariants) {
  std::set<std::string> drawn;
  for (int i = 0; i < 30; ++i) {
    // Even rounds ask for 2 and odd ones for -1. Both are out of range, as only the first two
    // variants of "Many" are allowed, so the result is drawn from "a" and "b" and never "c".
    drawn.insert(Take("Many", i % 2 ? -1 : 2)->Name());
    EXPECT_EQ(Take("Many", 1)->Name(), "b");
  }
  EXPECT_THAT(drawn, ::testing::ElementsAre("a", "b"));
}

TEST_F(PoolTest, AnObjectReturnedTwiceIsNotLentTwice) {
  const Ref<Item> item = Take();
  pools->ReturnPool(item);
  pools->ReturnPool(item);
  EXPECT_EQ(Take(), item);
  // If the second return had queued the object again, two borrowers would now hold the same one.
  EXPECT_NE(Take(), item);
}

TEST_F(PoolTest, ADelayedReturnReparentsAndReturnAllLeavesLentObjectsAlone) {
  const Ref<Item> item = Take();
  item->obj()->SetParent(nullptr);
  // With a delay the object goes back under `home` despite the false. ReturnAll must neither hurry
  // this return nor take the object early.
  pools->ReturnPool(item, 0.5f, false);
  pools->ReturnAll();
  RunFor(0.4);
  EXPECT_TRUE(item->obj()->IsActiveSelf());
  RunFor(0.2);
  EXPECT_FALSE(item->obj()->IsActiveSelf());
  EXPECT_EQ(item->obj()->Parent(), home);
}

TEST_F(PoolTest, DestroyedObjectsAreNeverHandedOutNorTakenBack) {
  const Ref<Item> gone = Take(), doomed = Take(), delayed = Take(), sound = Take();
  for (const Ref<Item>& item : {gone, doomed, sound}) pools->ReturnPool(item);
  pools->ReturnPool(delayed, 0.1f);
  DestroyImmediate(gone->obj());
  // Destroy takes effect later than DestroyImmediate, so this object still exists when the pool is
  // asked next. It has to be skipped all the same.
  Destroy(doomed->obj());
  Destroy(delayed->obj());

  pools->ReturnAll();
  pools->ReturnPool(gone);
  // The first two returned objects are unusable, so the third is the first one that may be lent.
  EXPECT_EQ(Take(), sound);
  // Lets the 0.1 second return come due for an object that is already gone; the pool must keep
  // working afterwards.
  RunFor(0.2);
  EXPECT_TRUE(Take());
}

TEST_F(PoolTest, APoolAddedAtRunTimeLastsUntilTheNextTable) {
  pools->CreateNewPool("One", {Variant("other")}, 1);
  EXPECT_EQ(Logged("[default] [Error] Key already exists"), 1);
  pools->CreateNewPool("New", {Variant("x"), Variant("y")}, 2);
  // Two templates with two objects each make four, plus the one already there.
  EXPECT_EQ(home->Children().size(), 5u);
  const Ref<Item> item = Take("New", 1);
  // Index 1 is out of range here, as only the first variant is allowed, so "x" is taken.
  EXPECT_EQ(item->Name(), "x");

  // A new sub-server replaces the table, and the key "New" goes with it. Returning the item then
  // has no effect, and it stays active.
  Spawn<PoolSubServer>();
  pools->ReturnPool(item);
  EXPECT_TRUE(item->obj()->IsActiveSelf());
  EXPECT_FALSE(Take("New"));
}

}  // namespace
}  // namespace Kivra
