#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/platform/Storage.h"

namespace Engine {

// The entries of one kind in a local service's journal.
inline std::vector<Json> JournalEntries(const std::string& fileName, const std::string& kind) {
  std::vector<Json> entries;
  std::ifstream file(Storage::DataDirectory() / fileName);
  for (std::string line; std::getline(file, line);) {
    if (Json entry = ParseJson(line); entry.at("kind") == kind) entries.push_back(std::move(entry));
  }
  return entries;
}

// Each analytics event so far, as its name, a blank and its parameters: `user_behaviour {"app_open_hour":12}`.
inline std::vector<std::string> TrackedEvents() {
  std::vector<std::string> events;
  for (const Json& entry : JournalEntries("analytics.jsonl", "event")) {
    events.push_back(entry.at("name").get<std::string>() + ' ' + Dump(entry.at("parameters")));
  }
  return events;
}

// The latest value; empty when it was never set.
inline std::string TrackedProperty(const std::string& name) {
  std::string value;
  for (const Json& entry : JournalEntries("analytics.jsonl", "user_property")) {
    if (entry.at("name") == name) value = entry.at("value");
  }
  return value;
}

}  // namespace Engine
