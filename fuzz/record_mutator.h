#pragma once
// Inputs made of a JSON record on the first line and other bytes after it (a track file, a
// tuning table). Raw bytes rarely stay valid JSON, so the custom mutator changes the record as
// a JSON tree (a value replaced, a key dropped, a number pushed to an extreme) and leaves the
// bytes after it to libFuzzer's own mutations, or to the target's.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

namespace br::fuzz {

/// Numbers and values at the edges of what a data file may hold.
inline const nlohmann::json& extreme_value(std::mt19937& random) {
  static const nlohmann::json kExtremes[] = {0,
                                             -1,
                                             1e308,
                                             -1e308,
                                             1e38,
                                             -1e38,
                                             1e30,
                                             -1e30,
                                             3.5e38,
                                             1e-300,
                                             std::numeric_limits<double>::quiet_NaN(),
                                             2147483648.0,
                                             -2147483649.0,
                                             0.5,
                                             "",
                                             "x",
                                             true,
                                             nullptr,
                                             nlohmann::json::array(),
                                             nlohmann::json::object()};
  return kExtremes[std::uniform_int_distribution<std::size_t>(0, std::size(kExtremes) - 1)(random)];
}

/// One structural change to a JSON tree: picks a node by walking down at random, then replaces
/// its value, drops it, or pushes a number to an extreme.
inline void mutate_json(nlohmann::json& node, std::mt19937& random) {
  std::uniform_int_distribution<int> roll(0, 9);
  nlohmann::json* at = &node;
  while ((at->is_object() || at->is_array()) && !at->empty() && roll(random) < 7) {
    auto it = at->begin();
    std::advance(it, std::uniform_int_distribution<std::size_t>(0, at->size() - 1)(random));
    at = &*it;
  }
  switch (roll(random) % 4) {
    case 0:
      *at = extreme_value(random);
      break;
    case 1:
      if (at->is_number()) *at = at->get<double>() * (roll(random) - 4.5) * 1000;
      break;
    case 2:
      if (at->is_object() && !at->empty()) at->erase(at->begin());
      if (at->is_array() && !at->empty()) at->erase(at->begin());
      break;
    default:
      if (at->is_array() && !at->empty()) at->push_back(at->back());
      if (at->is_object()) (*at)["x" + std::to_string(roll(random))] = roll(random);
      break;
  }
}

/// Splits an input into its record line and the bytes after it.
inline void split_record(std::string_view input, std::string_view& record, std::string_view& rest) {
  const std::size_t end = input.find('\n');
  record = input.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);
}

/// Changes the bytes after the record; the default is libFuzzer's own mutation.
using RestMutator = std::function<void(std::string& rest, std::size_t room, std::mt19937& random)>;

inline void libfuzzer_mutation(std::string& rest, std::size_t room, std::mt19937&) {
  const std::size_t used = rest.size();
  rest.resize(std::max(used, room));
  rest.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(rest.data()), used, room));
}

/// The custom mutator's body: changes either the record (as a tree) or the bytes after it.
inline std::size_t mutate_record_input(std::uint8_t* data, std::size_t size, std::size_t max_size, unsigned int seed,
                                       const RestMutator& mutate_rest = libfuzzer_mutation) {
  std::mt19937 random(seed);
  std::string_view record_text, rest_view;
  split_record(std::string_view(reinterpret_cast<const char*>(data), size), record_text, rest_view);
  std::string rest(rest_view);
  nlohmann::json record = nlohmann::json::parse(record_text, nullptr, false);
  if (!record.is_discarded() && random() % 2 == 0) {
    mutate_json(record, random);
  } else {
    // The rest (or a record line that no longer parses) gets byte-level changes.
    const std::size_t room = max_size > record_text.size() + 1 ? max_size - record_text.size() - 1 : 0;
    mutate_rest(rest, room, random);
  }
  const std::string out = (record.is_discarded() ? std::string(record_text) : record.dump()) + "\n" + rest;
  if (out.size() > max_size) return size;
  std::memcpy(data, out.data(), out.size());
  return out.size();
}

}  // namespace br::fuzz
