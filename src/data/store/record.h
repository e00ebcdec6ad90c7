#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quillby {

class Json;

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

  /// Makes `list` a field of the record.
  template <class List>
  void addList(std::string_view name, List& list, Length length);
  /// Saves a list field as it stands.
  template <class List>
  void write(std::string_view name, const List& list) const;
  /// Brings saved values into the range that the game can use.
  virtual void repair() {}

 private:
  template <class T>
  friend class Stored;

  struct Field {
    std::string name;
    std::function<void(const Json&)> takeFirstRun;
    std::function<void()> load;
  };

  [[nodiscard]] std::string keyOf(std::string_view name) const;
  void load();

  std::string key_;
  std::vector<Field> fields_;
};

/// A number, switch or text of a record. It reads and writes the settings store itself and keeps no
/// copy, so it cannot go stale. Assigning the value that it already has writes nothing.
template <class T>
class Stored {
 public:
  Stored(Record& record, std::string_view name);
  Stored(const Stored&) = delete;
  Stored& operator=(const Stored&) = delete;

  [[nodiscard]] T get() const;
  operator T() const { return get(); }
  Stored& operator=(const T& value);

 private:
  std::string key_;
  T firstRun_{};
};

}  // namespace quillby
