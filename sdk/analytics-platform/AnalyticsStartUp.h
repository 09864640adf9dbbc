#pragma once

// The package's share of the program's two start-up hooks.
namespace Kivra::AnalyticsStartUp {

// Loads the settings under `assets/settings` and registers the platform's adapters.
void Early();
// Starts the remote fetch, with tracking, attribution and messaging waiting for its end.
void Late();

}  // namespace Kivra::AnalyticsStartUp
