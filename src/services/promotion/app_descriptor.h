#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillby {

/// One promoted app. `IconUrl` is a plain picture file name and `Id` a well-formed package id.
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

  /// Throws `JsonError`. An entry that is not safe to use is logged and left out.
  static AppDescriptor parse(std::string_view json);

  [[nodiscard]] int AppsCount() const { return static_cast<int>(Items.size()); }
  void Print() const;
};

/// Two or more words with dots between them, each a letter followed by letters, digits and '_'.
bool isPackageId(std::string_view id);

}  // namespace quillby
