#pragma once
// Reading JSON that comes from outside the game (track, car, skeleton and atlas files, saves,
// cloud documents, platform reports) without ever throwing. A key that is missing reads as the
// caller's default, silently; a key that is present but holds the wrong type (or a number an int
// cannot hold) reads as the default too, with one log line per (context, key) so a broken file
// says what is wrong with it once instead of every frame. Documents are parsed with a nesting
// bound: the writer, copies and comparisons of nlohmann::json recurse, so a file nested
// thousands deep would overflow the stack long after it was read.
#include <iosfwd>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace br {

/// Deepest nesting of objects and arrays an outside document may have.
inline constexpr int kMaxJsonDepth = 64;

/// Parses outside JSON text; `context` names the document in log lines. Text that is no JSON
/// gives a discarded value (`is_discarded()`) silently, as nlohmann's own non-throwing parse
/// does; a document nested deeper than kMaxJsonDepth is refused the same way, with one log line.
nlohmann::json parse_json(std::string_view text, std::string_view context);
/// The same for a stream read to its end.
nlohmann::json parse_json(std::istream& in, std::string_view context);

/// Reads the keys of one object of an outside document, modelled on "get(key, default)".
/// The node is kept by reference and must outlive the reader. A node that is no object reads as
/// an empty one (every key missing).
class JsonReader {
 public:
  /// Reads `node`; `context` names the file or object in log lines ("cars/3.json fixture").
  JsonReader(const nlohmann::json& node, std::string context);

  /// True when the node is an object.
  bool is_object() const;
  /// True when `key` is present, whatever it holds (null included).
  bool has(std::string_view key) const;

  /// `key` as true/false; a number reads as "not zero" (editor files store flags as 0/1).
  bool get(std::string_view key, bool fallback) const;
  /// `key` as an int: a number truncated toward zero; one outside the int range is bad.
  int get(std::string_view key, int fallback) const;
  /// `key` as a finite number.
  double get(std::string_view key, double fallback) const;
  /// `key` as text.
  std::string get(std::string_view key, std::string_view fallback) const;
  /// `key` as text (keeps a literal default from choosing the bool overload).
  std::string get(std::string_view key, const char* fallback) const;

  /// The object at `key` as a reader of its own, context "<context>.<key>"; an empty object
  /// when missing or bad.
  JsonReader object(std::string_view key) const;
  /// The array at `key`; an empty array when missing or bad.
  const nlohmann::json& array(std::string_view key) const;
  /// The value at `key` as it stands, null when missing: for keys of several allowed shapes.
  const nlohmann::json& raw(std::string_view key) const;

  /// The node read.
  const nlohmann::json& node() const { return *node_; }
  /// The name log lines give the node.
  const std::string& context() const { return context_; }

 private:
  const nlohmann::json* find(std::string_view key) const;
  void bad(std::string_view key, const nlohmann::json& value, const char* wanted) const;

  const nlohmann::json* node_;
  std::string context_;
};

}  // namespace br
