/*
 * Reads a play script line by line, splits each line into words and hands those after the first to
 * the command of that name. The constructor fills the table with actions and checks that call the
 * Player; more can be added with Define, where a name given twice keeps the later command. The
 * commands hold the player by reference, so it must outlive the script. Whatever a command throws
 * ends the run, and Run puts the place in front of the message.
 */
#include "playtest/Script.h"

#include <fmt/core.h>

#include <charconv>
#include <iomanip>
#include <sstream>

#include "engine/core/Fault.h"
#include "engine/core/Text.h"
#include "engine/platform/Screen.h"

namespace Playtest {
namespace {

// The whole text has to be a number: "2.5" is one, but "3s", "+3" and an empty word are not. The
// last test turns down "inf" and "nan", which from_chars accepts.
std::optional<double> ParseNumber(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

Key ParseKey(const std::string& word) {
  // Brings the word into the form of the enum's names, so "sPACE" becomes "Space" and, a line
  // further on, "5" becomes "Digit5". The min keeps substr from throwing on an empty word.
  std::string name = ToUpper(word.substr(0, 1)) + ToLower(word.substr(std::min<size_t>(1, word.size())));
  if (ParseNumber(name)) name = "Digit" + name;
  if (const std::optional<Key> key = ParseEnum<Key>(name)) return *key;
  throw Failure(fmt::format("There is no key called \"{}\"", word));
}

// Takes from the end, hence y before x: "10 -20" gives (10, -20). The words in front stay behind
// for the caller.
Vec2 TakeLastPair(Arguments& arguments) {
  const double y = arguments.TakeLastNumber();
  return {arguments.TakeLastNumber(), y};
}

void DefineActions(Script& script, Player& player) {
  script.Define("wait", [&](Arguments args) { player.Wait(args.Number(0)); });
  script.Define("tap", [&](Arguments args) { player.Tap(args.Text()); });
  script.Define("key", [&](Arguments args) { player.Press(ParseKey(args.Text())); });
  script.Define("hold", [&](Arguments args) { player.Hold(ParseKey(args.Word(0)), args.Number(1)); });
  script.Define("type", [&](Arguments args) { player.Type(args.Text()); });
  script.Define("blur", [&](Arguments) { player.SetFocused(false); });
  script.Define("minimize", [&](Arguments) { player.Minimize(); });
  script.Define("focus", [&](Arguments) { player.SetFocused(true); });
  script.Define("monkey", [&](Arguments args) { player.Monkey(args.Number(0)); });
  script.Define("drag", [&](Arguments args) {
    // Must come before Text, which would otherwise take the numbers into the name. "drag Big Card
    // 0 -200" drags "Big Card" by (0, -200).
    const Vec2 pixels = TakeLastPair(args);
    player.Drag(args.Text(), pixels);
  });
  script.Define("walk-to", [&](Arguments args) {
    // Two words of which the first is an unquoted number are a point, anything else is a name. So
    // "3 4" is a point, but "Gate 2" is an object.
    if (args.Count() == 2 && args.IsNumber(0)) return player.WalkTo(TakeLastPair(args));
    player.WalkTo(args.Text());
  });
  script.Define("resize", [&](Arguments args) {
    // Fractions are cut off and each side stays at least one pixel long: "0 720" becomes 1 by 720.
    Screen::Current().size = glm::max(Vec2i(TakeLastPair(args)), 1);
    player.Step(2);
  });
  script.Define("move-clock", [&](Arguments args) {
    // The argument is a shift in seconds from the present clock, and a negative one turns it back.
    SimulateWallClock(DateTime::UtcNow().AddSeconds(args.Number(0)));
    player.Step();
  });
}

void DefineChecks(Script& script, Player& player) {
  // Makes a check that looks once and does not wait. The test, the wish and the complaint are
  // copied into the command, since they end with this call while the command lives on.
  const auto expect = [&](std::string name, bool (Player::*test)(std::string_view) const, bool wanted,
                          std::string complaint) {
    script.Define(name, [=, &player](Arguments args) {
      if ((player.*test)(args.Text()) != wanted) throw Failure(fmt::format("\"{}\" {}", args.Text(), complaint));
    });
  };
  expect("expect-text", &Player::Sees, true, "is not on the screen");
  expect("expect-no-text", &Player::Sees, false, "is on the screen");
  expect("expect-tappable", &Player::CanTap, true, "cannot be tapped");
  expect("expect-not-tappable", &Player::CanTap, false, "can be tapped");

  script.Define("wait-text", [&](Arguments args) {
    // A last word that is an unquoted number is the time limit, unless it stands alone. "wait-text
    // Level 5" waits 5 s for "Level", while "wait-text Level "5"" looks for "Level 5" with the
    // default limit.
    if (args.Count() < 2 || !args.IsNumber(args.Count() - 1)) return player.WaitForText(args.Text());
    const double seconds = args.TakeLastNumber();
    player.WaitForText(args.Text(), seconds);
  });
  script.Define("screenshot", [&](Arguments args) { player.Screenshot(args.Text()); });
  script.Define("dump", [&](Arguments) { fmt::print("{}", player.DescribeScreen()); });
}

}  // namespace

Arguments::Arguments(std::string_view line) {
  std::istringstream stream{std::string(line)};
  // A '#' starts a comment only at the beginning of a word, so "a#b" stays whole.
  while (stream >> std::ws && stream.peek() != EOF && stream.peek() != '#') {
    // The quote has to be noted before the word is read, because std::quoted strips it.
    Token& word = words_.emplace_back(Token{.quoted = stream.peek() == '"'});
    if (!(stream >> std::quoted(word.text))) throw Failure("A quote is not closed");
  }
}

bool Arguments::IsNumber(size_t index) const {
  return index < Count() && !words_[index].quoted && ParseNumber(words_[index].text);
}

const std::string& Arguments::Word(size_t index) const {
  if (index >= Count()) throw Failure("An argument is missing");
  return words_[index].text;
}

// Unlike IsNumber, this accepts a quoted number too, and throws when the word is missing.
double Arguments::Number(size_t index) const {
  if (const std::optional<double> number = ParseNumber(Word(index))) return *number;
  throw Failure(fmt::format("\"{}\" is not a number", Word(index)));
}

// Joins the words with single spaces, so wider gaps survive only within quotes. Without any word
// it throws, through Word(0).
std::string Arguments::Text() const {
  std::string text = Word(0);
  for (size_t i = 1; i < Count(); ++i) text += " " + Word(i);
  return text;
}

std::string Arguments::TakeFirst() {
  const std::string first = Word(0);
  words_.erase(words_.begin());
  return first;
}

double Arguments::TakeLastNumber() {
  // With no words left the index wraps round to the largest size_t, which Word reports as a
  // missing argument. Any throw comes before the pop, so the words stay as they were.
  const double last = Number(Count() - 1);
  words_.pop_back();
  return last;
}

Script::Script(Player& player) {
  DefineActions(*this, player);
  DefineChecks(*this, player);
}

// Lines count from 1, with blank ones and comments included. Every standard exception becomes a
// Failure here, so callers need to catch only that.
void Script::Run(std::istream& lines, std::string_view name) {
  int number = 1;
  for (std::string line; std::getline(lines, line); ++number) {
    try {
      RunLine(line);
    } catch (const std::exception& error) {
      throw Failure(fmt::format("{}:{}: {}: {}", name, number, Trimmed(line), error.what()));
    }
  }
}

void Script::RunLine(std::string_view line) {
  Arguments arguments(line);
  if (arguments.Count() == 0) return;
  const auto command = commands_.find(arguments.TakeFirst());
  if (command == commands_.end()) throw Failure("There is no such command");

  // The count is compared with its value before the command, so that earlier faults are not blamed
  // on this line.
  const int faults = FaultCount();
  command->second(std::move(arguments));
  if (FaultCount() > faults) throw Failure("The engine reported a fault");
}

}  // namespace Playtest
