/*
 * Keeps lists of listeners by event name under one lock, and reports what goes wrong during a
 * dispatch. `Dispatch` walks the copy that `Snapshot` returns, so the lock is free while callbacks
 * run and a callback may itself add, remove or dispatch. Listeners whose objects are gone are
 * dropped when their name is next looked up through `LiveListeners`, not at the moment the object
 * dies.
 */
#include "sdk/core/EventDispatcher.h"

#include <algorithm>

#include "engine/core/Fault.h"
#include "engine/core/PerRun.h"
#include "engine/core/Text.h"
#include "engine/platform/Log.h"

namespace Kivra::Core {
namespace {

bool CheckName(std::string_view name) {
  if (name.empty()) Log::Error("EventDispatcher: Event name cannot be null or empty.");
  return !name.empty();
}

bool CheckListener(const EventListener& listener) {
  if (!listener) Log::Error("EventDispatcher: Listener cannot be null.");
  return static_cast<bool>(listener);
}

// A bug, like any other callback that throws: it must show while the log is off, and fail tests and play scripts.
void ReportBrokenListener(std::string_view name, std::string_view reason) {
  ReportFault(fmt::format("A listener of '{}' failed: {}", name, reason));
}

}  // namespace

EventDispatcher* EventDispatcher::Instance() { return &PerRun<EventDispatcher>(); }

void EventDispatcher::AddListener(std::string_view name, const EventListener& listener) {
  if (!CheckName(name) || !CheckListener(listener)) return;

  std::unique_lock lock(_lock);
  const auto* listeners = LiveListeners(name);
  if (listeners && std::ranges::count(*listeners, listener) > 0) {
    // Released before logging, so that other threads need not wait for the log to finish.
    lock.unlock();
    Log::Warning("EventDispatcher: Listener already registered for event '{}'.", name);
    return;
  }
  // Looked up afresh, since `listeners` is null for a new name or one whose last listeners were
  // just pruned; `[]` then creates the list.
  _eventListeners[std::string(name)].push_back(listener);
}

void EventDispatcher::RemoveListener(std::string_view name, const EventListener& listener) {
  if (!CheckName(name) || !CheckListener(listener)) return;

  const std::lock_guard lock(_lock);
  auto* listeners = LiveListeners(name);
  if (!listeners) return;
  std::erase(*listeners, listener);
  // A name is not kept with an empty list. This destroys the list that `listeners` points to, so
  // it has to be the last use.
  if (listeners->empty()) _eventListeners.erase(std::string(name));
}

void EventDispatcher::RemoveAllListeners(std::string_view name) {
  if (!CheckName(name)) return;
  const std::lock_guard lock(_lock);
  _eventListeners.erase(std::string(name));
}

void EventDispatcher::RemoveAllListeners() {
  const std::lock_guard lock(_lock);
  _eventListeners.clear();
}

// Listeners whose objects are gone are not counted. An empty name logs an error and gives 0.
int EventDispatcher::GetListenerCount(std::string_view name) { return static_cast<int>(Snapshot(name).size()); }

std::vector<EventListener> EventDispatcher::Snapshot(std::string_view name) {
  if (!CheckName(name)) return {};
  const std::lock_guard lock(_lock);
  const auto* listeners = LiveListeners(name);
  // Copied while the lock is still held, because the pointer is only good that long. A listener
  // removed during a dispatch therefore stays in that dispatch's copy.
  return listeners ? *listeners : std::vector<EventListener>{};
}

// Forgets the listeners whose objects are gone; null when the name has none left. The caller holds the lock.
std::vector<EventListener>* EventDispatcher::LiveListeners(std::string_view name) {
  const auto found = _eventListeners.find(name);
  if (found == _eventListeners.end()) return nullptr;
  std::erase_if(found->second, [](const EventListener& each) { return !each; });
  if (!found->second.empty()) return &found->second;
  _eventListeners.erase(found);
  return nullptr;
}

void EventDispatcher::ReportWrongKind(std::string_view name, PayloadTypes types) {
  std::string parameters;
  // Types A and B give "<A, B>". An event without values leaves the text empty, so the message
  // names a plain `Action`.
  for (const std::type_info* type : types) parameters += (parameters.empty() ? "<" : ", ") + TypeName(*type);
  if (!parameters.empty()) parameters += '>';
  Log::Error("EventDispatcher: Listener for event '{}' is not of type Action{}.", name, parameters);
  ReportBrokenListener(name, "it takes other values than were sent");
}

void EventDispatcher::ReportCurrentException(std::string_view name) {
  std::string message = "Unknown error";
  try {
    // Throws the exception that `Deliver` is handling once more, to find out its type. Call this
    // only from within a catch block: with no current exception, a bare `throw` ends the program.
    throw;
  } catch (const std::exception& error) {
    message = error.what();
  } catch (...) {
    // It has no message to show.
  }
  Log::Error("EventDispatcher: Error dispatching event '{}': {}", name, message);
  ReportBrokenListener(name, message);
}

}  // namespace Kivra::Core
