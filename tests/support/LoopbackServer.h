#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A real HTTP server on a free loopback port, which records what it is asked.
class LoopbackServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    std::map<std::string, std::string> parameters;  // Of the query and of a form body, decoded.
    std::map<std::string, std::string> headers;     // Names in lower case.
    std::string body;
  };
  struct Reply {
    int status = 200;
    std::string body;
    std::map<std::string, std::string> headers;
  };
  using Handler = std::function<Reply(const Request&)>;  // Runs on a thread of the server.

  explicit LoopbackServer(Handler handler);
  explicit LoopbackServer(std::string body, int status = 200);  // The same reply to everything.
  ~LoopbackServer();

  std::string Url(const std::string& path = "") const;  // "http://127.0.0.1:<port>" and the path.
  std::vector<Request> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace Engine
