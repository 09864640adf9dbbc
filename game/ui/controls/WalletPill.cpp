/*
 * Adds a money pill whose label reads the wallet anew each frame, so it needs no event when the
 * sum changes.
 */
#include "game/ui/controls/WalletPill.h"

#include "game/gameplay/session/CurrencyManager.h"

namespace Kettlemoor {
namespace {

class WalletLabel : public Component {
 protected:
  void OnUpdate() override {
    const Ref<CurrencyManager> wallet = CurrencyManager::Instance();
    // Until there is a wallet, the label keeps the text it has.
    if (wallet) Get<Label>()->SetText("$" + CurrencyManager::FormatMoney(static_cast<float>(wallet->GetMoney())));
  }
};

}  // namespace

PillParts AddWalletPill(Element parent) {
  const PillParts pill = AddPill(parent, "", "cash", {FIT, 68}, Theme::Money.Sized(38));
  pill.label->GetObject()->Add<WalletLabel>();
  return pill;
}

}  // namespace Kettlemoor
