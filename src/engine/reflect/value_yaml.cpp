/*
 * Turns the first document of a YAML text into a Value. Lists and maps wait on the stack _open
 * until their end event, and each finished value passes through Finish, which stores it under its
 * anchor and then puts it into the innermost open container, or makes it the result when none is
 * open. A text without a document gives null.
 */
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <limits>
#include <map>
#include <optional>
#include <sstream>

#include "engine/core/format.h"
#include "engine/reflect/value.h"

namespace Pelorix {

// Builds a Value straight from the parser's events, which is much quicker than going through its node tree.
class YamlReader : public YAML::EventHandler {
 public:
  // Aliases of aliases can make a short file unbounded, so the values that they copy are held to a few
  // thousand, and a few for each byte of the file.
  explicit YamlReader(size_t length) : _mostCopied(5'000 + 4 * length) {}
  Value TakeResult() { return std::move(_result); }

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Finish(At(mark, {}), anchor, 1); }
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    const Anchor& named = _anchors[anchor];
    // An anchored list of ten numbers counts as 11 values, so each alias to it adds 11. The total
    // is compared before Finish makes its copy; a file of 1,000 bytes may copy 9,000.
    _copied += named.values;
    if (_copied > _mostCopied)
      throw DataError(fmt::format("its aliases copy more than {} values", _mostCopied), mark.line + 1);
    Finish(named.value, YAML::NullAnchor, named.values);
  }
  void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                const std::string& text) override {
    // The parser tags a quoted scalar "!", so "true" in quotes stays text and is not read as a
    // flag.
    const bool quoted = tag == "!";
    Value value = quoted ? Value(text) : Interpret(text);
    // Set after the conversion, because the constructors for numbers and flags leave the text
    // empty.
    value._text = text;
    Finish(At(mark, std::move(value)), anchor, 1);
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    _open.push_back({At(mark, Value::List()), anchor});
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    _open.push_back({At(mark, Value::Map()), anchor});
  }
  void OnSequenceEnd() override { Close(); }
  void OnMapEnd() override { Close(); }

 private:
  struct Container {
    Value value;
    YAML::anchor_t anchor;
    std::optional<std::string> key;
    // What "<<" brought in; the map's own members win.
    Value merged = Value::Map();
    // It and all that it holds.
    size_t values = 1;
  };

  struct Anchor {
    Value value;
    size_t values = 0;
  };

  static Value At(const YAML::Mark& mark, Value value) {
    // The parser counts lines from 0.
    value._line = mark.line + 1;
    return value;
  }

  static Value Interpret(const std::string& text) {
    if (text == "true" || text == "false") return text == "true";
    if (text == ".inf") return std::numeric_limits<double>::infinity();
    // Keeps words such as Infinity as text, whatever ParseReal would make of them.
    if (text.find_first_not_of("0123456789+-.e") != std::string::npos) return text;
    // Tried before ParseReal, so that 5 becomes an integer and not a real.
    if (const auto number = ParseInteger(text)) return *number;
    if (const auto number = ParseReal(text)) return *number;
    return text;
  }

  void Close() {
    Container closed = std::move(_open.back());
    _open.pop_back();
    if (!closed.merged._members.empty()) {
      // Merged members come first and the map's own are laid over them: a: 1, b: 2 merged into a
      // map with b: 3, c: 4 gives a: 1, b: 3, c: 4.
      for (Value::Member& own : closed.value._members) closed.merged.Set(own.key, std::move(own.value));
      // The merged map was made without a line, and errors about this map need one.
      closed.merged._line = closed.value._line;
      closed.value = std::move(closed.merged);
    }
    Finish(std::move(closed.value), closed.anchor, closed.values);
  }

  // `values` counts it and all that it holds.
  void Finish(Value value, YAML::anchor_t anchor, size_t values) {
    // Must copy the value before it is moved away below. For a map this comes after merging, so an
    // alias gets the merged members too.
    if (anchor != YAML::NullAnchor) _anchors[anchor] = {value, values};
    if (_open.empty()) {
      _result = std::move(value);
      return;
    }
    Container& parent = _open.back();
    // Keys pass through here as well, so {a: 1} counts as three: the map, the key and the number.
    parent.values += values;
    if (parent.value.IsList()) {
      parent.value.Add(std::move(value));
    } else if (!parent.key) {
      // In a map, keys and values arrive in turn, and an empty `key` means that this one is a key.
      // A list or map as a key fails in AsText.
      parent.key = value.AsText();
      if (parent.value.Find(*parent.key)) value.Fail(fmt::format("\"{}\" is given twice", *parent.key));
    } else {
      // Emptying `key` makes the next value count as a key again.
      AddMember(parent, *std::exchange(parent.key, std::nullopt), std::move(value));
    }
  }

  static void AddMember(Container& map, std::string key, Value value) {
    if (key != "<<") return void(map.value.Set(std::move(key), std::move(value)));
    // Null brings in nothing, and a list fails in Members.
    for (const Value::Member& member : value.Members()) map.merged.Set(member.key, member.value);
  }

  std::vector<Container> _open;
  std::map<YAML::anchor_t, Anchor> _anchors;
  size_t _copied = 0;
  size_t _mostCopied;
  Value _result;
};

Value Value::ParseYaml(const std::string& text) {
  std::istringstream stream(text);
  YamlReader reader(text.size());
  try {
    YAML::Parser(stream).HandleNextDocument(reader);
  } catch (const YAML::Exception& error) {
    // A DataError thrown by the reader is no YAML::Exception and passes through with its own line.
    throw DataError(error.msg, error.mark.line + 1);
  }
  return reader.TakeResult();
}

}  // namespace Pelorix
