/*
 * Checks that settings are read from JSON over the defaults, and that a fault in them is reported
 * as a SettingsError a person can act on. Most cases pass a short text to Settings::fromJson, and
 * the last test uses a real folder and a real file, because levelFolder is looked up on disk.
 */
#include "data/settings.h"

#include "platform/storage/json.h"
#include "platform/storage/resources.h"
#include "playtest/driver/temp_folder.h"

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

// Each case has one fault and a part of the message that it must cause.
TEST(Settings, AFaultIsNamedInOneLine) {
  const std::vector<std::pair<std::string, const char*>> cases = {
      {R"({"gravity": "sideways"})", "\"gravity\" must be one of up, down, left, right"},
      {R"({"pooling": 1})", "\"pooling\" must be true or false"},
      {R"({"googleLoaderBoardId": ["a"]})", "a list of 2 texts"},
      {R"({"pool\ning": true})", "unknown setting \"pool\\ning\""},
      {"[]", "one JSON object"},
      {"{\n\"pooling\"", "line 2"},
      {std::string(50000, '[') + std::string(50000, ']'), "nested too deeply"},
      {R"({"pooling": true, "gravity": "up", "pooling": false})",
       "the key \"pooling\" is given twice"},
      {R"({"levelFolder": "no such folder"})", "\"levelFolder\" must be a folder that exists"},
      // Bytes that are no UTF-8 are shown by their value, and a character as it is.
      {"{\"level\xFF\xC0\xAF\": 1}", "last read: '\"level\\xFF'"},
      {"{\"pool\xC3\xA9ing\": true}", "unknown setting \"pool\xC3\xA9ing\""},
      {"{\"pool\xC3\xA9ing\": [\"\xED\xA0\x80", "last read: '\"\\xED\\xA0'"}};
  for (const auto& [text, message] : cases) {
    // The message has to stay on one line even if the key itself contains a line break, as in
    // \"pool\\ning\", where the break is shown escaped. The raw bytes FF and ED must not get
    // through either, since they would make the message invalid UTF-8.
    EXPECT_THAT(
        [&] { Settings::fromJson(text); },
        testing::ThrowsMessage<SettingsError>(testing::AllOf(
            testing::HasSubstr(message), testing::Not(testing::HasSubstr("\n")),
            testing::Not(testing::HasSubstr("\xFF")), testing::Not(testing::HasSubstr("\xED")))))
        << message;
  }
}

TEST(Settings, TheLevelFolderIsAFolder) {
  const TempFolder folder;
  const auto file = folder.path() / "1.xml";
  ASSERT_TRUE(writeFile(file, ""));
  const auto settingsOf = [](const std::filesystem::path& levels) {
    return Settings::fromJson(Json::object().set("levelFolder", levels.string()).dump());
  };
  EXPECT_EQ(settingsOf(folder.path()).levelFolder, folder.path());
  // The file does exist, so this case is told apart from a folder that is missing and has its own
  // message.
  EXPECT_THAT([&] { settingsOf(file); },
              testing::ThrowsMessage<SettingsError>(testing::HasSubstr("a folder, not a file")));
}

}  // namespace
}  // namespace quillby
