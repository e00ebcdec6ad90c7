#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillby {

class Json;

/// The lowest and the highest value that a saved number may have.
struct Range {
  std::int64_t lowest = std::numeric_limits<int>::min();
  std::int64_t highest = std::numeric_limits<int>::max();
  /// What a number outside takes; the nearest in range when unset.
  std::optional<std::int64_t> outside;
};

/// Counts and amounts: never below 0.
inline constexpr Range kCount{.lowest = 0};

/// How the game reads a saved switch: as on only when it is 1, or whenever it is not 0.
enum class SwitchReading { OnlyOne, NotZero };

/// Brings the number saved under `key` into `range`, and says so in the log.
void keepInRange(std::string_view key, Range range);
/// Brings a saved switch to 0 or 1 so that it reads as it did, and says so in the log.
void keepSwitch(std::string_view key, SwitchReading reading);
/// Brings every number of a list into `range`; says so in the log once, and gives true, when one
/// was outside.
bool keepInRange(std::string_view key, std::vector<int>& list, Range range);
/// The log line of a saved value that the game could not use as it was.
void reportRepair(std::string_view key, std::int64_t was, std::int64_t now);

/// A named group of saved fields. Each field is kept in the settings store under the record's key,
/// "_" and its own name, and has its first-run value until something is saved there.
class Record {
 public:
  Record(const Record&) = delete;
  Record& operator=(const Record&) = delete;
  virtual ~Record() = default;

  /// Fills the fields from the record's entry in the data set and from what was saved.
  void open(const Json& dataSet);
  /// Forgets everything that was saved and goes back to the first-run values.
  void ResetAll();

 protected:
  /// How much of its first-run length a saved list must have.
  enum class Length { Free, Fixed };

  explicit Record(std::string key) : key_(std::move(key)) {}

  /// Makes `list` a field of the record, whose numbers are kept in `range`.
  template <class List>
  void addList(std::string_view name, List& list, Length length, Range range = {});
  /// Saves a list field as it stands.
  template <class List>
  void write(std::string_view name, const List& list) const;
  /// Brings saved values into the range that the game can use.
  virtual void repair() {}
  [[nodiscard]] std::string keyOf(std::string_view name) const;

 private:
  template <class T>
  friend class Stored;

  struct Field {
    std::string name;
    std::function<void(const Json&)> takeFirstRun;
    std::function<void()> load;
  };

  void load();

  std::string key_;
  std::vector<Field> fields_;
};

/// A number, switch or text of a record. It reads and writes the settings store itself and keeps no
/// copy, so it cannot go stale. Assigning the value that it already has writes nothing. A saved
/// number outside its range is brought into it when the record opens.
template <class T>
class Stored {
 public:
  Stored(Record& record, std::string_view name, Range range = {});
  Stored(const Stored&) = delete;
  Stored& operator=(const Stored&) = delete;

  [[nodiscard]] T get() const;
  operator T() const { return get(); }
  Stored& operator=(const T& value);
  [[nodiscard]] const std::string& key() const { return key_; }

 private:
  std::string key_;
  T firstRun_{};
};

}  // namespace quillby
