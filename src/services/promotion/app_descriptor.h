#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillby {

/// A longer app name is cut to this many letters: as many as its row and the window show.
inline constexpr std::size_t kLongestAppTitle = 30;
/// An entry with a longer picture name or package id, in bytes, is left out.
inline constexpr std::size_t kLongestAppLink = 128;

/// One promoted app. `AppTitle` has at most `kLongestAppTitle` letters, `IconUrl` is a plain
/// picture file name and `Id` a well-formed package id, neither longer than `kLongestAppLink`.
struct AppItem {
  std::string AppTitle;
  std::string IconUrl;
  std::string Id;

  void Print() const;
};

/// The list of apps that a server publishes for the more-apps page or the cross-promotion.
struct AppDescriptor {
  int Version = 0;
  std::vector<AppItem> Items;

  /// Throws `JsonError`. An entry that is not safe to use is left out, and a long name is cut;
  /// one line for each counts them, the first time in a run that the descriptor is read.
  static AppDescriptor parse(std::string_view json);
  /// For a new run.
  static void forgetReported();

  [[nodiscard]] int AppsCount() const { return static_cast<int>(Items.size()); }
  void Print() const;
};

/// Two or more words with dots between them, each a letter followed by letters, digits and '_'.
bool isPackageId(std::string_view id);

}  // namespace quillby
