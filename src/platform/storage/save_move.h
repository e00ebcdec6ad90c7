#pragma once

#include <filesystem>

namespace quillby {

/// Puts a fresh save, written whole as `save-fresh.sqlite`, in the place of a damaged one, which
/// goes aside as `save-unreadable-N.sqlite` exactly as it was found, with the files that SQLite
/// keeps beside it. Each step is one link or rename, taken in an order that the folder shows at
/// every moment: while the fresh save is there, the move is under way, and the next start finishes
/// it before it reads anything. So a game killed at any moment leaves either the damaged save with
/// its journals or the fresh one in its place, and never two asides of one save. The folder is
/// flushed before the first step, so that a power cut cannot take the fresh save's name once the
/// save's own name is given up, and after the last.
///
///  1. The damaged save gets its aside name as a second name, where the folder allows links.
///  2. Its journals are renamed aside.
///  3. Where there was no link, the save itself is renamed aside.
///  4. The fresh save takes the save's name, over the second name where there is one.
class SaveMove {
 public:
  static constexpr const char* kFreshName = "save-fresh.sqlite";

  /// Where the move stands when it is taken.
  enum class Start {
    /// The damage has just been found, and nothing has been moved.
    Afresh,
    /// A fresh save, or a second name of the save, was there before: a move may have been cut short
    /// by a kill or by a step that the folder refused, and is taken up where it stopped.
    TakenUp,
  };

  SaveMove(const std::filesystem::path& folder, Start start);

  /// The name that the damaged save has, or will have, aside.
  [[nodiscard]] const std::filesystem::path& aside() const { return aside_; }
  /// Takes the steps that are left. When one is refused, the folder stays as it is, fresh save
  /// and all, so that a later try or the next start takes it again.
  [[nodiscard]] bool finish() const;
  /// Where no fresh save is ready, no move is under way: a second name that a move had given the
  /// save before it was cut short is taken back.
  void forgetSecondName() const;

 private:
  [[nodiscard]] std::filesystem::path numbered(int number) const;
  [[nodiscard]] bool linked() const;
  void flushNames() const;

  std::filesystem::path folder_;
  std::filesystem::path file_;
  std::filesystem::path fresh_;
  std::filesystem::path aside_;
};

}  // namespace quillby
