/*
 * Runs any number of HTTP requests side by side on one curl multi handle, without blocking the
 * caller. `Send` adds a transfer to the client of the current run, and `Poll` moves all of them
 * forward, notes which have ended and then hands out their answers. Nothing progresses or is
 * answered between calls of `Poll`. A request that cannot even start takes the same path, so its
 * failure also arrives through the callback.
 */
#include "engine/platform/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <list>
#include <optional>

#include "engine/core/Fault.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/PerRun.h"

namespace Engine::Http {
namespace {

// 64 << 20 is 67,108,864 bytes, or 64 MiB.
constexpr size_t MAX_BODY_BYTES = 64 << 20;
constexpr long MAX_REDIRECTS = 8;
constexpr int FIRST_ERROR_STATUS = 400;

struct Library {
  Library() { curl_global_init(CURL_GLOBAL_DEFAULT); }
  ~Library() { curl_global_cleanup(); }
};

// A line break would let a value add headers of its own.
bool IsWellFormed(const HttpRequest& request) {
  const auto isOneLine = [](const std::string& text) {
    // The explicit length keeps the zero byte in the set. A zero would end the C string that curl
    // is given and cut the text short.
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
  };
  return isOneLine(request.method) && isOneLine(request.url) &&
         std::ranges::all_of(request.headers, [&](const auto& field) { return isOneLine(field.first + field.second); });
}

// One request from its start to its answer. Curl holds pointers to the body, the header list and
// `received_`, so a transfer must stay at one address while it runs; a list with `splice` ensures
// that.
class Transfer {
 public:
  Transfer(CURLM* multi, HttpRequest request, Action<const HttpResponse&> onDone)
      : multi_(multi), request_(std::move(request)), onDone_(std::move(onDone)) {
    if (!IsWellFormed(request_)) {
      // Having an outcome already makes `IsDone` true, so the next `Poll` delivers the error.
      outcome_ = CURLE_BAD_FUNCTION_ARGUMENT;
      return;
    }
    SetDestination();
    SetContent();
    if (curl_multi_add_handle(multi_, easy_.get()) != CURLM_OK) outcome_ = CURLE_FAILED_INIT;
  }
  // The easy handle must leave the multi handle before the member's own clean-up frees it.
  ~Transfer() { curl_multi_remove_handle(multi_, easy_.get()); }

  void Notice(const CURLMsg& message) {
    if (message.msg == CURLMSG_DONE && message.easy_handle == easy_.get()) outcome_ = message.data.result;
  }
  bool IsDone() const { return outcome_.has_value(); }

  // The result starts as `ConnectionError`, so a curl failure only needs its text filled in. A 404
  // is a success for curl and becomes a `ProtocolError` with "HTTP status 404", its body kept.
  void Deliver() {
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{.status = static_cast<int>(status), .body = std::move(received_)};
    if (outcome_ != CURLE_OK) {
      response.error = curl_easy_strerror(*outcome_);
    } else if (status >= FIRST_ERROR_STATUS) {
      response.result = HttpResponse::Result::ProtocolError;
      response.error = fmt::format("HTTP status {}", status);
    } else {
      response.result = HttpResponse::Result::Success;
    }
    onDone_(response);
  }

 private:
  void Set(CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); }

  void SetDestination() {
    Set(CURLOPT_URL, request_.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that begins with https may not be redirected down to plain http.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, request_.url.starts_with("https:") ? "https" : "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    // Keeps curl from using signals for its timeouts, which does not go well with several threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    // Rounding up keeps a tiny timeout from becoming 0, which curl takes as no limit: 0.0001 s
    // gives 1 ms. Negative values do become 0.
    Set(CURLOPT_TIMEOUT_MS, long{std::max(CeilToInt(request_.timeoutSeconds * 1000), 0)});
  }

  void SetContent() {
    for (const auto& [name, value] : request_.headers) {
      // Curl sends a header without a value only when it is written "Name;". With "Name:" it would
      // leave the header out.
      const std::string line = value.empty() ? name + ";" : name + ": " + value;
      headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
    }
    Set(CURLOPT_HTTPHEADER, headers_.get());
    if (request_.method == "POST" || !request_.body.empty()) {
      // The explicit size lets the body contain zero bytes. Curl does not copy the body, which is
      // why `request_` keeps it.
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
      Set(CURLOPT_POSTFIELDS, request_.body.data());
    }
    // Setting the post fields turns the request into a POST, so the real method name is put back
    // here, for instance for a PUT with a body.
    if (request_.method != "POST") Set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
    // Without this curl would wait for a body that a HEAD answer never has.
    if (request_.method == "HEAD") Set(CURLOPT_NOBODY, 1L);
    Set(CURLOPT_ACCEPT_ENCODING, "");
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, &received_);
  }

  static size_t Receive(char* bytes, size_t, size_t count, void* destination) {
    auto& received = *static_cast<std::string*>(destination);
    // Returning fewer bytes than were offered makes curl abort the transfer, which then ends as a
    // `ConnectionError`.
    if (received.size() + count > MAX_BODY_BYTES) return 0;
    received.append(bytes, count);
    return count;
  }

  CURLM* multi_;
  HttpRequest request_;
  Action<const HttpResponse&> onDone_;
  std::string received_;
  std::optional<CURLcode> outcome_;
  Handle<curl_slist, curl_slist_free_all> headers_;
  Handle<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
};

// Transfers that are still running when the run ends are dropped without an answer.
struct Client {
  std::optional<Library> library;  // Started by the first request; most runs make none.
  Handle<CURLM, curl_multi_cleanup> multi;
  // Declared last and so destroyed first: the transfers detach themselves while the multi handle
  // and the library still exist.
  std::list<Transfer> transfers;
};

}  // namespace

void Send(HttpRequest request, Action<const HttpResponse&> onDone) {
  Client& client = PerRun<Client>();
  if (!client.library) {
    client.library.emplace();
    client.multi.reset(curl_multi_init());
  }
  client.transfers.emplace_back(client.multi.get(), std::move(request), std::move(onDone));
}

int PendingCount() { return static_cast<int>(PerRun<Client>().transfers.size()); }

void Poll() {
  Client& client = PerRun<Client>();
  // This also covers a run without requests, where the multi handle was never created.
  if (client.transfers.empty()) return;

  int remaining = 0;
  curl_multi_perform(client.multi.get(), &remaining);
  while (const CURLMsg* message = curl_multi_info_read(client.multi.get(), &remaining)) {
    for (Transfer& transfer : client.transfers) transfer.Notice(*message);
  }

  // Taken out first, because a callback may send again.
  std::list<Transfer> done;
  for (auto next = client.transfers.begin(); next != client.transfers.end();) {
    // The iterator moves on before the splice, which takes its node over into the other list.
    const auto transfer = next++;
    if (transfer->IsDone()) done.splice(done.end(), client.transfers, transfer);
  }
  for (Transfer& transfer : done) Guarded([&] { transfer.Deliver(); });
}

std::string Escape(std::string_view text) {
  constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string escaped;
  for (const char c : text) {
    // This works on bytes, not characters: a space becomes "%20" and a UTF-8 "é" becomes "%C3%A9".
    // The cast keeps bytes above 127 from being formatted as negative numbers.
    const bool isPlain = UNRESERVED.find(c) != std::string_view::npos;
    escaped += isPlain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return escaped;
}

// Order and duplicate names are kept. The fields a = "1 2" and b = "" give "a=1%202&b=".
std::string EncodeForm(const HttpFields& fields) {
  std::string form;
  for (const auto& [name, value] : fields) form += (form.empty() ? "" : "&") + Escape(name) + "=" + Escape(value);
  return form;
}

}  // namespace Engine::Http
