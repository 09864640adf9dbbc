#pragma once

// What the program does to have ads: its share of the two start-up hooks, and of the first scene.
namespace Vantorel::AdsStartUp {

void Early();
void Late();
void MakeObjects();  // They last for the whole run.

}  // namespace Vantorel::AdsStartUp
