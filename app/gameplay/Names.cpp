/*
 * Serves given names from one fixed table: as a view of the whole, as a single random pick, or as
 * a shuffled set without repeats. The table is never changed; shuffling works on a copy.
 */
#include "app/gameplay/Names.h"

#include "engine/platform/Random.h"
#include "sdk/utils/CollectionExtensions.h"

namespace Vantorel::Names {
namespace {

// Keep the entries unique, since the promise of different names rests on this table alone. The
// array takes its length from the list, so names can be added or removed without touching a count.
// The views point at string literals, which live as long as the program.
constexpr std::string_view NAMES[] = {
    "James",     "Mary",      "Robert",    "Patricia", "John",      "Jennifer", "Michael",  "Linda",     "David",
    "Elizabeth", "William",   "Barbara",   "Richard",  "Susan",     "Joseph",   "Jessica",  "Thomas",    "Sarah",
    "Charles",   "Karen",     "Chris",     "Lisa",     "Daniel",    "Nancy",    "Matthew",  "Betty",     "Anthony",
    "Sandra",    "Mark",      "Margaret",  "Donald",   "Ashley",    "Steven",   "Kimberly", "Andrew",    "Emily",
    "Paul",      "Donna",     "Joshua",    "Michelle", "Kenneth",   "Carol",    "Kevin",    "Amanda",    "Brian",
    "Melissa",   "George",    "Deborah",   "Timothy",  "Stephanie", "Ronald",   "Dorothy",  "Jason",     "Rebecca",
    "Edward",    "Sharon",    "Jeffrey",   "Laura",    "Ryan",      "Cynthia",  "Jacob",    "Amy",       "Gary",
    "Kathleen",  "Nicholas",  "Angela",    "Eric",     "Shirley",   "Jonathan", "Brenda",   "Stephen",   "Emma",
    "Larry",     "Anna",      "Justin",    "Pamela",   "Scott",     "Nicole",   "Brandon",  "Samantha",  "Benjamin",
    "Katherine", "Samuel",    "Christine", "Gregory",  "Helen",     "Alex",     "Debra",    "Patrick",   "Rachel",
    "Frank",     "Carolyn",   "Raymond",   "Janet",    "Jack",      "Maria",    "Dennis",   "Catherine", "Jerry",
    "Heather",   "Tyler",     "Diane",     "Aaron",    "Olivia",    "Oscar",    "Julie",    "Adam",      "Joyce",
    "Nathan",    "Victoria",  "Henry",     "Ruth",     "Zachary",   "Virginia", "Douglas",  "Lauren",    "Peter",
    "Kelly",     "Kyle",      "Christina", "Noah",     "Joan",      "Ethan",    "Evelyn",   "Jeremy",    "Judith",
    "Walter",    "Andrea",    "Felix",     "Hannah",   "Keith",     "Megan",    "Roger",    "Cheryl",    "Terry",
    "Daisy",     "Austin",    "Martha",    "Sean",     "Madison",   "Gerald",   "Teresa",   "Carl",      "Gloria",
    "Harold",    "Ruby",      "Dylan",     "Janice",   "Arthur",    "Poppy",    "Lawrence", "Kathryn",   "Jordan",
    "Abigail",   "Jesse",     "Sophia",    "Bryan",    "Frances",   "Billy",    "Jean",     "Bruce",     "Alice",
    "Gabriel",   "Judy",      "Joe",       "Isabella", "Logan",     "Julia",    "Alan",     "Grace",     "Owen",
    "Amber",     "Albert",    "Denise",    "Liam",     "Danielle",  "Elijah",   "Marilyn",  "Wayne",     "Beverly",
    "Randy",     "Charlotte", "Vincent",   "Natalie",  "Mason",     "Chloe",    "Roy",      "Diana",     "Ralph",
    "Brittany",  "Bobby",     "Doris",     "Russell",  "Kayla",     "Bradley",  "Alexis",   "Philip",    "Lily",
    "Eugene",    "Marie",
};

}  // namespace

// The span refers to the table itself, without a copy, and stays valid for the whole run.
std::span<const std::string_view> All() { return NAMES; }

// Each call picks independently, so two calls can return the same name; take
// `GetRandomPopularNames` for a group that must differ.
std::string GetRandomName() { return std::string(Random::Pick(NAMES)); }

std::vector<std::string> GetRandomPopularNames(int count) {
  // The whole table is copied into strings even for a small count, because shuffling everything
  // and keeping the front gives distinct names without checking for repeats.
  std::vector<std::string> names(std::begin(NAMES), std::end(NAMES));
  ListExtension::Shuffle(names);
  // The clamp keeps `resize` from growing the list with empty strings, and a negative count from
  // turning into a huge size: -3 gives an empty list, 500 the whole table in random order.
  names.resize(std::clamp(count, 0, static_cast<int>(names.size())));
  return names;
}

}  // namespace Vantorel::Names
