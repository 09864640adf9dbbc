/*
 * Runs an httplib server on a thread of its own and hands GET, POST, PUT and DELETE requests to
 * the test's handler, whatever the path. State holds what the server's threads touch, so the
 * handler is set and the port bound before listening starts. A request is noted before the handler
 * answers it, under the mutex that Requests() takes as well.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <cstdlib>
#include <mutex>
#include <thread>

#include "engine/core/Text.h"

namespace Engine {
namespace {

constexpr const char* HOST = "127.0.0.1";

}  // namespace

struct LoopbackServer::State {
  void Answer(const httplib::Request& in, httplib::Response& out) {
    Request request{in.method, in.path, {in.params.begin(), in.params.end()}, {}, in.body};
    // Headers whose names differ in case alone share one entry, and the last value stays.
    for (const auto& [name, value] : in.headers) request.headers[ToLower(name)] = value;
    {
      const std::lock_guard lock(mutex);
      requests.push_back(request);
    }
    // The lock is released by now, so a slow handler does not hold up Requests() and may even call
    // it.
    const Reply reply = handler(request);
    out.status = reply.status;
    out.body = reply.body;
    for (const auto& [name, value] : reply.headers) out.set_header(name, value);
  }

  Handler handler;
  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::mutex mutex;
  std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(Handler handler) : state_(std::make_unique<State>()) {
  setenv("no_proxy", HOST, 1);  // A proxy named in the environment could not reach this machine's loopback.

  state_->handler = std::move(handler);
  httplib::Server& server = state_->server;
  const httplib::Server::Handler answer = std::bind_front(&State::Answer, state_.get());
  server.Get(".*", answer).Post(".*", answer).Put(".*", answer).Delete(".*", answer);
  server.set_keep_alive_max_count(1);  // An idle connection would hold up stopping.
  state_->port = server.bind_to_any_port(HOST);
  if (state_->port < 0) throw std::runtime_error("Cannot listen on the loopback interface");

  // The loop after this keeps the constructor from returning before the server runs, so that the
  // destructor has a running server to stop.
  state_->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::LoopbackServer(std::string body, int status)
    : LoopbackServer([reply = Reply{status, std::move(body)}](const Request&) { return reply; }) {}

LoopbackServer::~LoopbackServer() {
  // stop() makes the listening call return, without which the join would wait for ever. The join
  // comes before State goes, since the thread uses it.
  state_->server.stop();
  state_->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
  return fmt::format("http://{}:{}{}", HOST, state_->port, path);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}

}  // namespace Engine
