#pragma once

#include <functional>
#include <istream>
#include <map>
#include <string>
#include <vector>

#include "playtest/Player.h"

namespace Playtest {

// The words after a command. Double quotes keep several together, and keep a number or a '#' as text.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  size_t Count() const { return words_.size(); }
  bool IsNumber(size_t index) const;

  // Each of these throws `Failure` when what it is asked for is not there.
  const std::string& Word(size_t index) const;
  double Number(size_t index) const;
  std::string Text() const;  // All the words.
  std::string TakeFirst();
  double TakeLastNumber();

 private:
  struct Token {
    std::string text;
    bool quoted = false;
  };

  std::vector<Token> words_;
};

// Runs play scripts, one command a line; docs/playtest.md lists those that it knows from the start.
class Script {
 public:
  using Command = std::function<void(Arguments)>;

  explicit Script(Player& player);

  void Define(const std::string& name, Command command) { commands_[name] = std::move(command); }

  // A line that fails, or during which the engine reports a fault, throws a `Failure` that begins "NAME:LINE:".
  void Run(std::istream& lines, std::string_view name);

 private:
  void RunLine(std::string_view line);

  std::map<std::string, Command> commands_;
};

}  // namespace Playtest
