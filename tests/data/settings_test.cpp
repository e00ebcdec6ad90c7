#include "data/settings.h"

namespace quillby {
namespace {

TEST(Settings, AFileChangesOnlyWhatItNames) {
  const Settings settings = Settings::fromJson(
      R"({"gravity": "left", "pooling": false, "googleLoaderBoardId": ["a", "b"]})");
  EXPECT_EQ(settings.gravity, Gravity::LEFT);
  EXPECT_FALSE(settings.pooling);
  EXPECT_EQ(settings.googleLoaderBoardId[1], "b");
  EXPECT_EQ(settings.newPieceMode, NewPieceMethod::FallByGravity);
}

TEST(Settings, AFaultIsNamedInOneLine) {
  const std::vector<std::pair<std::string, const char*>> cases = {
      {R"({"gravity": "sideways"})", "\"gravity\" must be one of up, down, left, right"},
      {R"({"pooling": 1})", "\"pooling\" must be true or false"},
      {R"({"googleLoaderBoardId": ["a"]})", "a list of 2 texts"},
      {R"({"pool\ning": true})", "unknown setting \"pool\\ning\""},
      {"[]", "one JSON object"},
      {"{\n\"pooling\"", "line 2"},
      {std::string(50000, '[') + std::string(50000, ']'), "nested too deeply"}};
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { Settings::fromJson(text); },
                testing::ThrowsMessage<SettingsError>(testing::AllOf(
                    testing::HasSubstr(message), testing::Not(testing::HasSubstr("\n")))));
  }
}

}  // namespace
}  // namespace quillby
