/*
 * Holds the fixed list of rivals' first names and hands it out by reference.
 */
#include "runtime/start_tables.h"

namespace br::runtime {

// The list is built on the first call, and every later call returns the same object. C++ runs such
// an initialisation once even when several threads call together. Callers get a const reference,
// so one that wants to shuffle the names or remove used ones must work on its own copy. The header
// states the number of names, 155, which has to be changed along with the list.
const std::vector<std::string>& nickname_list() {
  // First names from many countries, short and easy to read for young players.
  static const std::vector<std::string> names = {
      "Amy",   "Ben",   "Cara",  "Dan",   "Ella",  "Finn",  "Gus",   "Hana",  "Ian",  "Jade",  "Kai",   "Lily",
      "Max",   "Nina",  "Owen",  "Pia",   "Quinn", "Rosa",  "Sam",   "Tara",  "Ugo",  "Vera",  "Will",  "Xena",
      "Yuki",  "Zoe",   "Abby",  "Alex",  "Anna",  "Aria",  "Arlo",  "Ava",   "Axel", "Bea",   "Bella", "Billy",
      "Bob",   "Cleo",  "Cody",  "Dara",  "Dev",   "Dina",  "Eli",   "Emma",  "Emil", "Enzo",  "Eva",   "Ezra",
      "Faye",  "Felix", "Fern",  "Gia",   "Gina",  "Greta", "Hugo",  "Ida",   "Ines", "Isla",  "Ivan",  "Ivy",
      "Jack",  "Jai",   "Jake",  "Jana",  "Jay",   "Joe",   "Joy",   "Juan",  "Jude", "Kaia",  "Kate",  "Kim",
      "Kira",  "Kofi",  "Lars",  "Lea",   "Leo",   "Liam",  "Lina",  "Lola",  "Lou",  "Luca",  "Lucy",  "Luis",
      "Luke",  "Maya",  "Mei",   "Mia",   "Milo",  "Mina",  "Molly", "Nate",  "Ned",  "Nell",  "Nico",  "Noa",
      "Noah",  "Nora",  "Olga",  "Omar",  "Otto",  "Paco",  "Paul",  "Pete",  "Pim",  "Raj",   "Ravi",  "Remy",
      "Rex",   "Rhea",  "Rio",   "Rory",  "Ruby",  "Ruth",  "Ryan",  "Sara",  "Sean", "Sofia", "Suki",  "Tess",
      "Theo",  "Tim",   "Toby",  "Tom",   "Tony",  "Uma",   "Vic",   "Viv",   "Wade", "Wren",  "Yara",  "Yusuf",
      "Zac",   "Zara",  "Zeke",  "Ali",   "Amir",  "Beto",  "Carl",  "Dora",  "Elsa", "Femi",  "Hiro",  "Ilse",
      "Jonas", "Kemal", "Lotte", "Marco", "Nadia", "Paz",   "Oskar", "Priya", "Sven", "Tariq", "Wanda",
  };
  return names;
}

}  // namespace br::runtime
