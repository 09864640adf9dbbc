/*
 * Adds to the base character what only the steered one has: sounds, music, toasts, emotes and a
 * link to the saved wallet. Most overrides let the base class do its work and then answer the
 * outcome, while the attack is carried out here in full. Money lives twice, as the character's own
 * amount and in CurrencyManager, and both earning and spending go through the two in that order.
 * Start-up runs the base first, then input and skin, then hooks up the events.
 */
#include "game/gameplay/player/PlayerController.h"

#include "app/audio/AudioController.h"
#include "app/gameplay/GameEvent.h"
#include "app/monitor/GameData.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/gameplay/animation/ESpine.h"
#include "game/gameplay/data/GameConfig.h"
#include "game/gameplay/session/CurrencyManager.h"
#include "game/ui/Feedback.h"
#include "sdk/core/ComponentEventExtensions.h"

namespace Kettlemoor::GamePlay {
namespace {

constexpr float MUSIC_FADE_SECONDS = 0.3f;

// False when that theme is on already.
bool SwitchMusic(std::string_view theme) {
  // The result tells callers whether the theme really changed, so they show an emote once per
  // change: a second pickup while the stealing theme plays brings no new fear.
  if (GameData::I()->CurrentBGM() == theme) return false;
  AudioController::FadeBGM(theme, 1, MUSIC_FADE_SECONDS);
  return true;
}

std::string BuyResultText(BasePlayerController::ResultBuyMogwick result, const std::string& mogwickName) {
  using enum BasePlayerController::ResultBuyMogwick;
  switch (result) {
    case Success:
      return "Buy " + mogwickName + " successfully";
    case Failed:
      return "Buy " + mogwickName + " failed";
    case NotEnoughMoney:
      return "Not enough money";
    case NotEnoughSlots:
      return "Not enough slots";
  }
  // Reached only by a value outside the four named results.
  return "Buy mogwick failed";
}

}  // namespace

void PlayerController::OnStart() {
  BasePlayerController::OnStart();
  InitializeInput();
  InitializeSkin();
  onBuyMogwickResult.Add(this, &PlayerController::ResultBuyMogwickAction);
  AddEventListener(this, GameEvent::SHOW_EMOJI_TRAP_SUCCESS, &PlayerController::ShowEmojiTrapSuccess);
}

void PlayerController::InitializeSkin() {
  const int equipped = GameData::I()->EquippedSkinID();
  const auto skin = GameConfig::I()->characterDatas.GetSkinDataByIndex(equipped);
  // Without data for the equipped id, the character keeps the look it already has.
  if (!skin) return Log::Warning("PlayerController: Không tìm thấy skin data cho ID {}", equipped);
  skinName = skin->skinName;
  SetupCharacterFromData(*skin);
}

// Unlike an opponent's, this attack starts no cooldown, and its hit lands sooner while boosted.
void PlayerController::TryAttack() {
  if (!CanAttack()) return;
  AudioController::PlaySound(AudioEvent::SFX_SKILL_ATTACK);
  // The sound and the attack state come before the search for a target, so a swing at nothing is
  // still seen and heard.
  ChangeState(PlayerState::Attack);
  const auto target = FindAttackTarget();
  if (!target) return;

  // `delayAttack` scales the animation's length: with 0.8 s and a factor of 0.5 the hit lands
  // after 0.4 s, and a boost multiplies that by QUICK_HIT_FACTOR.
  const float delay = GetAttackAnimationDuration() * delayAttack * (hasSpeedBoost ? QUICK_HIT_FACTOR : 1);
  Log::Info("<color=yellow>qev_attackDuration: {}</color>", delay);
  LandHitAfter(delay, target, [this] {
    AudioController::PlaySound(AudioEvent::SFX_GET_HIT);
    ShowEmojiJoy();
  });
}

void PlayerController::TakeDamage(Vec2 source) {
  // Tested before the base call, so the answer depends on the state the character was in before
  // this hit. Someone already stunned or dead makes no sound or emote, yet the base still gets the
  // damage.
  if (!IsStunnedOrDead()) {
    AudioController::PlaySound(AudioEvent::SFX_GET_HIT);
    ShowEmojiAnger();
  }
  BasePlayerController::TakeDamage(source);
}

void PlayerController::PickupMogwick(Ref<MogwickEntity> creature) {
  BasePlayerController::PickupMogwick(creature);
  AudioController::PlaySound(AudioEvent::SFX_MOGWICK_STEAL);
  if (SwitchMusic(AudioEvent::BGM_STEALING_THEME_LOOP_GROUP)) ShowEmojiFear();
}

void PlayerController::DropMogwick() {
  BasePlayerController::DropMogwick();
  if (SwitchMusic(AudioEvent::BGM_IN_GAME)) ShowEmojiAnger();
}

void PlayerController::ResultBuyMogwickAction(ResultBuyMogwick result, const std::string& mogwickName) {
  const bool bought = result == ResultBuyMogwick::Success;
  ShowToast(BuyResultText(result, mogwickName), bought ? ToastItemType::Success : ToastItemType::Error);
  AudioController::PlaySound(bought ? AudioEvent::SFX_MOGWICK_PURCHASE : AudioEvent::SFX_UI_WRONG_ITEM);
  if (bought) return ShowEmojiJoy();
  // A purchase has returned by now, so sadness covers both the lack of money and a plain failure.
  result == ResultBuyMogwick::NotEnoughSlots ? ShowEmojiTired() : ShowEmojiSadness();
}

void PlayerController::AddMoney(int amount) {
  BasePlayerController::AddMoney(amount);
  if (const auto savings = CurrencyManager::Instance()) savings->AddCurrency(CurrencyType::Money, amount);
  // Raised after both the character's amount and the wallet have been given the sum, and raised
  // even when there is no wallet.
  OnMoneyChanged(money);
}

bool PlayerController::SpendMoney(int amount) {
  // The character's amount is charged first and the wallet has the last word. Say the copy holds
  // 500, the wallet 300 and the price is 400: the copy could pay, the wallet refuses, and `money`
  // ends at 300 with no purchase. With no wallet the base result alone decides.
  if (!BasePlayerController::SpendMoney(amount)) return false;
  const auto savings = CurrencyManager::Instance();
  if (savings && !savings->SpendCurrency(CurrencyType::Money, amount)) {
    money = savings->GetCurrency(CurrencyType::Money);  // The wallet was only a stale copy.
    return false;
  }
  OnMoneyChanged(money);
  return true;
}

void PlayerController::SetUninteractableLayer() {
  // A second call must not get through: it would store the Uninteractable layer as the original
  // one, and restoring would then leave the character on it.
  if (std::exchange(isLayerChanged, true)) return;
  originalLayer = Self().Layer();
  Self().SetLayer(Layers::Named("Uninteractable"));
  Log::Info("<color=yellow>{}: Đã chuyển layer sang Uninteractable</color>", playerName);
}

void PlayerController::RestoreOriginalLayer() {
  // Without an earlier switch there is nothing to restore, so calls may come unpaired or twice.
  if (!std::exchange(isLayerChanged, false)) return;
  Self().SetLayer(originalLayer);
  Log::Info("<color=green>{}: Đã khôi phục layer về {}</color>", playerName, Layers::NameOf(originalLayer));
}

// Callers pass lists with at least one entry, since one has to be picked. An emote listed twice
// would come up more often.
void PlayerController::ShowAnyEmojiOf(const std::vector<EmojiType>& types) { ShowEmoji(Random::Pick(types)); }

using enum EmojiType;

void PlayerController::ShowEmojiJoy() {
  ShowAnyEmojiOf({Cool, Happy, Kiss, LaughCry, LaughSweatdrop, Smile, Starstruck, UwU});
}

void PlayerController::ShowEmojiAnger() { ShowAnyEmojiOf({Angry, Angry2, Mad, Sinister}); }

void PlayerController::ShowEmojiFear() { ShowAnyEmojiOf({ClenchTeeth, Nervous, Scared}); }

void PlayerController::ShowEmojiSadness() {
  ShowAnyEmojiOf({Cry, Disappointed, Expressionless, Pleading, Sad, TearyEyes});
}

// `Dead` is the emote here, from the `using enum` above, not the player state of the same name.
void PlayerController::ShowEmojiTired() { ShowAnyEmojiOf({Dead, DeadTired, Injured, Sleep, Yawn}); }

void PlayerController::ShowEmojiTrapSuccess() { ShowAnyEmojiOf({Cool, Sinister, Happy, EvilLaugh}); }

void PlayerController::ShowEmojiMiscellaneous() { ShowAnyEmojiOf({Heart, Poop, ThumbsDown, ThumbsUp}); }

}  // namespace Kettlemoor::GamePlay
