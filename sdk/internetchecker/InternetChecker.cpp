#include "sdk/internetchecker/InternetChecker.h"

#include "engine/core/Scheduler.h"
#include "engine/scene/Template.h"
#include "sdk/core/KivraLogger.h"
#include "sdk/core/SDKCore.h"
#include "widgets/Prompt.h"
#include "widgets/SortingOrder.h"

namespace Kivra::Extensions {
namespace {

constexpr std::string_view CHANNEL = "InternetChecker";

}  // namespace

void InternetCheckerPopup::OnStart() { tryAgainBtn->onClick.Add(this, &InternetCheckerPopup::TryAgainBtnClick); }

void InternetCheckerPopup::TryAgainBtnClick() { InternetChecker::Instance()->RecheckInternetConnection(); }

void InternetChecker::OnCreate() {
  SingletonComponent::OnCreate();
  if (!IsInstance()) KivraLogger::LogWarning("[Kivra] InternetChecker multiple instance found!", CHANNEL);
}

void InternetChecker::OnStart() {
  if (isCheckAtStartup) CheckInternetConnection();
}

void InternetChecker::OnApplicationFocus(bool focused) {
  if (focused && isCheckOnApplicationFocus) RecheckInternetConnection();
}

bool InternetChecker::HasInternetConnection() { return SDKCore::CheckInternetConnection(); }

void InternetChecker::CheckInternetConnection() {
  KivraLogger::LogInfo("[Kivra] Check Internet Connection", CHANNEL);
  Scheduler::Post(Action<>{this, [this] { ShowPopup(canCheckInternet && HasTurnOffInternet()); }});
}

void InternetChecker::RecheckInternetConnection() {
  KivraLogger::LogInfo("[Kivra] Recheck Internet Connection", CHANNEL);
  if (!canCheckInternet) KivraLogger::LogInfo("[Kivra] Internet Checker is disabled!", CHANNEL);
  Show(canCheckInternet && HasTurnOffInternet());
}

void InternetChecker::SetCanCheckInternet(bool canCheck) {
  canCheckInternet = isCheckOnApplicationFocus = canCheck;
  RecheckInternetConnection();
}

void InternetChecker::Show(bool isShowing) {
  const Ref<SceneObject> popup = RequirePopup();
  if (!popup || popup->IsActiveSelf() == isShowing) return;
  if (isShowing) {
    pause_.Begin();
  } else {
    pause_.End();
  }
  ShowPopup(isShowing);
}

void InternetChecker::ShowPopup(bool isShowing) {
  KivraLogger::LogInfo("[Kivra] Showing Popup", CHANNEL);
  if (!IsInstanceValid()) return;
  if (const Ref<SceneObject> popup = Instance()->RequirePopup()) popup->SetActive(isShowing);
}

Ref<SceneObject> InternetChecker::RequirePopup() const {
  if (internetCheckerPopup) return internetCheckerPopup->GetObject();
  KivraLogger::LogError("[Kivra] InternetCheckerPopup is not assigned!", CHANNEL);
  return nullptr;
}

Ref<InternetChecker> MakeInternetChecker() {
  Ref<InternetChecker> checker;
  Assemble([&] {
    const auto canvas = MakeCanvas("InternetChecker", SortingOrder::OFFLINE_PROMPT);
    const PopupParts frame = AddPrompt(canvas, "InternetCheckerPopup",
                                       {.title = "No Internet",
                                        .icon = "offline",
                                        .message = "You are offline.\nCheck your connection and try again."});
    checker = canvas->GetObject()->Add<InternetChecker>();
    checker->internetCheckerPopup = frame.root->Add<InternetCheckerPopup>();
    checker->internetCheckerPopup->tryAgainBtn =
        AddButton(frame.footer, "TryAgain", "Try Again", Theme::Confirm.Sized(480), "refresh");
  });
  return checker;
}

}  // namespace Kivra::Extensions
