#include "sdk/forceupdate/ForceUpdate.h"

#include "engine/core/Scheduler.h"
#include "engine/platform/Device.h"
#include "engine/scene/Template.h"
#include "sdk/core/KivraLogger.h"
#include "sdk/forceupdate/StoreConfig.h"
#include "widgets/Prompt.h"
#include "widgets/SortingOrder.h"

namespace Kivra::Extensions {
namespace {

using Remote::StoreConfig;

constexpr std::string_view CHANNEL = "ForceUpdate";

void PromptIfOutdated() {
  const bool outdated = ForceUpdate::IsNewVersionAvailable();
  const bool mandatory = StoreConfig::Instance()->ForceUpdate;
  KivraLogger::LogInfo(fmt::format("[Kivra] ForceUpdate {} - {}", ToText(outdated), ToText(mandatory)), CHANNEL);
  if (outdated) ForceUpdate::ShowPopup(mandatory ? ForceUpdate::UpdateMode::Hard : ForceUpdate::UpdateMode::Soft);
}

}  // namespace

Ref<ForceUpdate> ForceUpdate::Instance() {
  if (!IsInstanceValid() && !FindInScene<ForceUpdate>()) {
    KivraLogger::LogWarning("[Kivra] ForceUpdate instance not found, creating new instance", CHANNEL);
  }
  return SingletonComponent::Instance();
}

void ForceUpdate::OnCreate() {
  SingletonComponent::OnCreate();
  if (!IsInstance()) KivraLogger::LogWarning("[Kivra] ForceUpdate multiple instance found!", CHANNEL);
}

void ForceUpdate::Initialize() {
  KivraLogger::LogInfo("[Kivra] Initialize ForceUpdate", CHANNEL);
  AnalyticsPlatform::RemoteConfigInstance::TryCall(&CheckUpdatedApp);
}

void ForceUpdate::CheckUpdatedApp() {
  KivraLogger::LogInfo("[Kivra] ForceUpdate Checking for updates", CHANNEL);
  StoreConfig::Instance()->ForceFetch();
  Scheduler::Post(&PromptIfOutdated);
}

bool ForceUpdate::IsNewVersionAvailable() {
  try {
    const auto current = StoreConfig::Instance()->ListVersion;
    return current && !current->empty() && std::ranges::count(*current, Device::Current().appVersion) == 0;
  } catch (const std::exception& error) {
    KivraLogger::LogError(fmt::format("[Kivra] ForceUpdate Check available update error: {}", error.what()), CHANNEL);
    return false;
  }
}

void ForceUpdate::ShowPopup(UpdateMode mode) {
  if (!IsInstanceValid() || !Instance()->forceUpdatePopup) return;
  if (mode != UpdateMode::None) Instance()->pause_.Begin();
  Instance()->forceUpdatePopup->Show(mode);
}

void ForceUpdate::ClosePopup() {
  if (IsInstanceValid()) Instance()->pause_.End();
}

void ForceUpdatePopup::OnStart() {
  btnUpdate->onClick.Add(this, &ForceUpdatePopup::OnClickUpdate);
  btnClose->onClick.Add(this, &ForceUpdatePopup::OnClickClose);
}

void ForceUpdatePopup::Show(ForceUpdate::UpdateMode mode) {
  if (mode == ForceUpdate::UpdateMode::None) return KivraLogger::LogWarning("[ForceUpdate] Should not be here!");
  Self().SetActive(true);
  _isSoftUpdate = mode == ForceUpdate::UpdateMode::Soft;
  btnClose->GetObject()->SetActive(_isSoftUpdate);
}

void ForceUpdatePopup::OnClickUpdate() {
  // The link is remote data, and the opener would take a leading dash for an option.
  const std::string link = StoreConfig::Instance()->GooglePlayLinkGame.value_or("");
  if (!link.empty() && !link.starts_with('-')) Device::Current().openUrl(link);
  if (_isSoftUpdate) OnClickClose();
}

void ForceUpdatePopup::OnClickClose() {
  ForceUpdate::ClosePopup();
  Self().SetActive(false);
}

Ref<ForceUpdate> MakeForceUpdate() {
  Ref<ForceUpdate> update;
  Assemble([&] {
    const auto canvas = MakeCanvas("ForceUpdate", SortingOrder::UPDATE_PROMPT);
    const PopupParts frame = AddPrompt(canvas, "ForceUpdatePopup",
                                       {.title = "New Version",
                                        .icon = "download",
                                        .message = "A new version is ready!\nUpdate now to get the latest features.",
                                        .closeButton = "CloseUpdate"});
    update = canvas->GetObject()->Add<ForceUpdate>();
    const auto popup = update->forceUpdatePopup = frame.root->Add<ForceUpdatePopup>();
    popup->btnUpdate = AddButton(frame.footer, "Update", "Update", Theme::Confirm.Sized(480), "next");
    popup->btnClose = frame.close;
  });
  return update;
}

}  // namespace Kivra::Extensions
