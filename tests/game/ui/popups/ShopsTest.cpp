/*
 * Opens the shop popups, presses their buttons and steps simulated ads, then checks what reached
 * the wallet, the unlocked and equipped skins and the screen. The sale tests share a fixture that
 * opens the sell popup on one placed creature, so that a test can take the creature away before or
 * during an ad. The other tests prepare their state through `GameData` or the wallet and open a
 * popup themselves. Several close and reopen the popup, or act between a press and its late
 * result, because payment and reward must hold across that gap.
 */
#include "app/gameplay/GameEvent.h"
#include "game/gameplay/animation/ESpine.h"
#include "game/support/ShopTest.h"
#include "game/ui/items/ItemRewardBase.h"
#include "game/ui/items/ItemRewardMogwick.h"
#include "game/ui/popups/GalleryPopup.h"
#include "game/ui/popups/PetShopPopup.h"
#include "game/ui/popups/SellMogwickPopup.h"
#include "game/ui/popups/ShopPopup.h"
#include "game/ui/popups/ShopSkinPopup.h"
#include "sdk/core/ComponentEventExtensions.h"

namespace Kettlemoor {
namespace {

// `ROOKIE` is the skin equipped when a test starts, so finding it later means that nothing else
// was equipped.
constexpr int CHEF = 0, PIRATE = 5, ROOKIE = 9, KING = 12, WIZARD = 13;
// These are the skins of the epic tab. The ids skip 9, so an index on the tab is not an offset
// from the first id.
constexpr int EPIC_SKINS[] = {5, 6, 7, 8, 10, 11};

std::string SkinOf(const Ref<ESpine>& figure) { return figure->GetSkeleton()->SkinName(); }

class SellTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    Wallet()->SetMoney(0);
    creature = Put(Home(), 0, 10);
    // Read now because a sale empties `creature`, and the price could no longer be reached through
    // it.
    price = creature->data.sellPrice;
    popup = Open<SellMogwickPopup>();
    popup->SetupSellData(creature, Me());
  }
  // The rival is enabled only for the theft. A failed assert returns from this helper alone, so
  // the calling test would still go on to its next line.
  void Steal() {
    Rival()->SetEnabled(true);
    RivalBase()->RemoveMogwick(RivalBase()->GetMogwickAtSlot(0));
    creature->StealMogwick(Rival());
    Rival()->SetEnabled(false);
    ASSERT_EQ(Rival()->CarriedMogwick(), creature);
  }
  // The popup has to close by itself here. A balance of 0 proves that nothing was paid only
  // because `SetUp` emptied the wallet.
  void ExpectClosedWithoutASale() {
    EXPECT_TRUE(RunUntil([] { return !IsOpen<SellMogwickPopup>(); }));
    EXPECT_TRUE(creature);
    EXPECT_EQ(Wallet()->money, 0);
  }

  Ref<MogwickEntity> creature;
  Ref<SellMogwickPopup> popup;
  int price = 0;
};

TEST_F(SellTest, TwoPressesInOneFramePayOnce) {
  // Both calls go straight to the handler, with no frame between them. The second must find the
  // sale already made, or the wallet would hold twice the price.
  popup->OnSellButtonPressed();
  popup->OnSellButtonPressed();
  Step();
  EXPECT_EQ(Wallet()->money, price);
  EXPECT_FALSE(creature);
  EXPECT_FALSE(GameData::I()->OwnedMogwickIds().ContainsKey(0));
}

TEST_F(SellTest, ACreatureStolenBehindThePopupIsNotSold) {
  Steal();
  tester.Tap("Sell");
  ExpectClosedWithoutASale();
}

TEST_F(SellTest, ACreatureStolenDuringTheAdIsNotSold) {
  tester.Tap("SellWithAd");
  // The theft falls between the press and the reward, so a check made only at the press would let
  // this sale through.
  Steal();
  FinishAd();
  ExpectClosedWithoutASale();
}

TEST_F(SellTest, TheAdPaysEvenIfThePopupClosedMeanwhile) {
  tester.Tap("SellWithAd");
  // The reward may not depend on the popup still being open. With a price of 100, the wallet must
  // end at 200.
  Hide<SellMogwickPopup>();
  FinishAd();
  EXPECT_EQ(Wallet()->money, 2 * price);
}

TEST_F(ShopTest, BrowsingSkinsEquipsNothing) {
  // Both skins are owned, so browsing would be able to equip them. The preview moves from chef to
  // pirate while the equipped id stays at `ROOKIE`.
  GameData::I()->UnlockSkin(CHEF);
  GameData::I()->UnlockSkin(PIRATE);
  const auto shop = Open<ShopSkinPopup>();
  EXPECT_EQ(SkinOf(shop->spinePlayer), "chef");
  tester.Tap("EpicTab");
  Step(3);
  EXPECT_EQ(SkinOf(shop->spinePlayer), "pirate");
  EXPECT_EQ(GameData::I()->EquippedSkinID(), ROOKIE);

  tester.Tap("Skin5");
  EXPECT_EQ(GameData::I()->EquippedSkinID(), PIRATE);
  EXPECT_EQ(SkinOf(Me()->GetESpine()), "pirate");
  Hide<ShopSkinPopup>();
  Open<ShopSkinPopup>();
  EXPECT_TRUE(tester.CanTap("Skin5"));
}

TEST_F(ShopTest, TheLotteryIsPaidOnceAndOnlyWhileASkinIsLeft) {
  // Leaves `PIRATE` as the one locked epic skin, which makes the result of a random draw
  // predictable.
  for (const int skin : EPIC_SKINS) {
    if (skin != PIRATE) GameData::I()->UnlockSkin(skin);
  }
  Wallet()->SetMoney(3'000'000);
  const auto shop = Open<ShopSkinPopup>();
  tester.Tap("EpicTab");
  tester.Tap("RandomSkin");
  // Closing right after the first paid draw, then reopening and pressing again, must neither lose
  // the skin nor charge a second time.
  Hide<ShopSkinPopup>();
  Open<ShopSkinPopup>();
  tester.Tap("EpicTab");
  tester.Tap("RandomSkin");
  RunFor(5);
  EXPECT_EQ(GameData::I()->EquippedSkinID(), PIRATE);

  // A direct call does not depend on the button's state. Of three attempts only the first costs
  // anything: 3,000,000 - 1,000,000 leaves 2,000,000.
  shop->OnRandomSkinPressed();
  EXPECT_EQ(Wallet()->money, 2'000'000);
}

TEST_F(ShopTest, QuittingDuringTheLotteryKeepsTheSkinThatItHadNotShownYet) {
  Wallet()->SetMoney(1'000'000);
  const auto shop = Open<ShopSkinPopup>();
  const std::vector<int> locked = shop->GetAllLockedSkins();
  tester.Tap("EpicTab");
  tester.Tap("RandomSkin");
  // While the draw is running, clicks on the epic skins must neither equip one nor give away the
  // winner, so the list of locked skins has to read as it did before.
  for (const int skin : EPIC_SKINS) shop->OnSkinItemClicked(skin);
  EXPECT_EQ(shop->GetAllLockedSkins(), locked);
  EXPECT_EQ(GameData::I()->EquippedSkinID(), ROOKIE);

  Relaunch();
  EXPECT_EQ(Wallet()->money, 0);
  // The winner is random, hence a count instead of an id. The skin is kept although the draw was
  // cut short, just as the money is spent.
  EXPECT_EQ(std::ranges::count_if(EPIC_SKINS, [](int skin) { return GameData::I()->IsSkinUnlocked(skin); }), 1);
}

TEST_F(ShopTest, UnlockingAllSkinsLeavesNothingToBuyAndNoAdCount) {
  // Starts from a count above 0, so that the reset by `UnlockAllSkins` can be seen.
  GameData::I()->SetAdsWatchedForSkin(KING, 2);
  const auto shop = Open<ShopSkinPopup>();
  shop->UnlockAllSkins();
  EXPECT_TRUE(shop->GetAllLockedSkins().empty());
  EXPECT_EQ(GameData::I()->GetAdsWatchedForSkin(KING), 0);
  EXPECT_FALSE(tester.CanTap("RandomSkin"));
  EXPECT_EQ(shop->GetSkinDataByTabAndIndex(ShopSkinPopup::EPIC_TAB, 0)->skinName, "pirate");
  // The valid indices are 0 to 5; index 6, one past the end, must give an empty result.
  EXPECT_FALSE(shop->GetSkinDataByTabAndIndex(ShopSkinPopup::EPIC_TAB, std::size(EPIC_SKINS)));
}

TEST_F(ShopTest, AnAdAskedForTooSoonAfterTheLastIsRefusedAloud) {
  Open<ShopPopup>();
  tester.Tap("Shield/BuyWithAd");
  FinishAd();
  // No time passes between the end of the first ad and this press, so the second ad comes too
  // soon.
  tester.Tap("Shield/BuyWithAd");
  tester.WaitForText("Reward failed", 1);
}

TEST_F(ShopTest, ASkinForAnAdNeedsTheMoneyAfterTheAdToo) {
  Wallet()->SetMoney(40'000);
  Open<ShopSkinPopup>();
  tester.Tap("SkinWithAd");
  // 40,000 is enough to start the ad; one less at its end must stop the unlock, so the balance is
  // checked again after the ad.
  Wallet()->SetMoney(39'999);
  FinishAd();
  tester.WaitForText("Not Enough Money");
  EXPECT_FALSE(GameData::I()->IsSkinUnlocked(CHEF));
}

TEST_F(ShopTest, TheLastAdUnlocksTheSkinThatItWasWatchedFor) {
  GameData::I()->SetAdsWatchedForSkin(KING, 2);
  const auto shop = Open<ShopSkinPopup>();
  tester.Tap("LegendaryTab");
  tester.Tap("SkinWithAd");
  FinishAd();
  // The count stands at 3 only briefly before the unlock sets it back to 0. Selecting `WIZARD` in
  // that gap shows that the reward follows the skin the ad was started for, not the current
  // selection.
  ASSERT_TRUE(RunUntil([] { return GameData::I()->GetAdsWatchedForSkin(KING) == 3; }));
  shop->OnSkinItemClicked(WIZARD);
  RunFor(1);
  EXPECT_EQ(GameData::I()->EquippedSkinID(), KING);
  EXPECT_EQ(GameData::I()->GetAdsWatchedForSkin(KING), 0);
  EXPECT_FALSE(GameData::I()->IsSkinUnlocked(WIZARD));
  EXPECT_TRUE(tester.Sees("0/3"));
}

TEST_F(ShopTest, ThePetShopShowsTheSkinOfEachOpening) {
  const auto shop = Open<PetShopPopup>();
  EXPECT_EQ(SkinOf(shop->characterSpine), "rookie");
  Hide<PetShopPopup>();
  GameData::I()->SetEquippedSkinID(KING);
  Open<PetShopPopup>();
  // `shop` comes from the first opening, so this relies on the popup object being reused and on
  // its figure being refreshed at each opening.
  EXPECT_EQ(SkinOf(shop->characterSpine), "king");
}

TEST_F(ShopTest, APetIsSoldOnceAndOnlyInItsOwnCurrency) {
  const auto shop = Open<PetShopPopup>();
  Wallet()->SetMoney(10'000);
  EXPECT_FALSE(shop->TryBuyPetWithAds(3));
  EXPECT_FALSE(shop->TryBuyPetWithDiamond(3));
  EXPECT_FALSE(shop->TryBuyPetWithCash(99));
  EXPECT_TRUE(shop->TryBuyPetWithCash(3));
  // The remaining 5,000 would pay for the pet again, so this refusal comes from owning it and not
  // from lack of money.
  EXPECT_FALSE(shop->TryBuyPetWithCash(3));
  EXPECT_EQ(Wallet()->money, 5'000);
}

TEST_F(ShopTest, AnUnlockedBoosterLosesItsRebirthLabel) {
  const auto shop = Open<ShopPopup>();
  ASSERT_TRUE(tester.Sees("Rebirth 1"));
  Hide<ShopPopup>();
  GameData::I()->UnlockBooster(BoosterType::Speed);
  // The event is raised while the popup is hidden, so the next opening has to show the change.
  DispatchEvent(shop.Get(), GameEvent::UNLOCK_BOOSER);
  Open<ShopPopup>();
  EXPECT_FALSE(tester.Sees("Rebirth 1"));
  EXPECT_TRUE(tester.Sees("Rebirth 2"));
}

TEST_F(ShopTest, TheGalleryShowsNewFindsOnTheirOwnTab) {
  const auto gallery = Open<GalleryPopup>();
  const auto isLocked = [&](int tab, const char* entry) {
    return gallery->contentContainer[tab]->FindChild(entry)->Get<ItemRewardMogwick>()->lockObj->IsActiveSelf();
  };
  ASSERT_TRUE(isLocked(1, "Creature126"));
  GameData::I()->UnlockMogwick(126);
  tester.Tap("GoldTab");
  EXPECT_FALSE(isLocked(1, "Creature126"));
  // The three entries share the ending 26 on different tabs; unlocking 126 must leave 26 and 1026
  // locked.
  EXPECT_TRUE(isLocked(0, "Creature26"));
  EXPECT_TRUE(isLocked(2, "Creature1026"));
}

TEST_F(ShopTest, BaseRewardsReadAsTheirKind) {
  const auto view = MakeItemRewardBase()->Get<ItemRewardBase>();
  // Label and value are joined with one space, so a comparison covers both texts but not where one
  // ends and the other begins.
  const auto show = [&](BaseRewardType type, float value) {
    view->baseRewardType = type;
    view->value = value;
    view->UpdateVisual();
    return view->txtLabel->Text() + " " + view->txtValue->Text();
  };
  EXPECT_EQ(show(BaseRewardType::MultiCash, 1.5f), "MULTI CASH x1.5");
  EXPECT_EQ(show(BaseRewardType::Cash, 2'500'000), "CASH $2.5M");
  EXPECT_EQ(show(BaseRewardType::LockBaseTime, 60), "LOCK BASE 60 Sec");
  EXPECT_EQ(show(BaseRewardType::Booster, 2), "UNLOCK BOOSTER");
  // For a booster the value selects the icon: 2 gives the speed sprite, and 0 hides the icon
  // object.
  EXPECT_EQ(view->icon->GetSprite(), Sprite("ui/icons/speed"));
  show(BaseRewardType::Booster, 0);
  EXPECT_FALSE(view->icon->GetObject()->IsActiveSelf());
}

}  // namespace
}  // namespace Kettlemoor
