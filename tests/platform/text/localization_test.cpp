/*
 * Reads translation catalogs, switches languages with a fallback to English, and shapes texts by
 * language: right-to-left lines, colons, list commas, numbers and upper case. The fixture writes
 * small .po files into a temporary folder, points engine::Paths at it and resets Localization,
 * whose current language is shared state that lasts from one call to the next. Its tests therefore
 * choose a language before they ask for a text. The remaining suites pass a text or a language
 * code straight to the function and run without the folder.
 */
#include "platform/text/localization.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/base/paths.h"
#include "platform/text/localization_catalog.h"
#include "platform/text/text_language.h"

namespace {

namespace fs = std::filesystem;
using engine::Localization;
using testing::HasSubstr;

// The right-to-left mark has no visible form, so the expected strings below are joined from this
// constant instead of holding it unseen.
constexpr std::string_view kMark = "\u200F";

// One catalog holds the ordinary and the awkward entries together. A context is joined to its term
// with \x04, so the two "play" entries keep separate keys; a plural entry keeps its form [0];
// fuzzy and empty translations are left out.
TEST(LocalizationCatalog, ReadsEntriesAndSkipsWhatIsNotATranslation) {
  const std::string po = R"(# A translator's comment
msgid ""
msgstr ""
"Language: ru\n"
"X-Language-Name: Russian\n"

#: somewhere
msgid "play"
msgstr "Играть"

msgid ""
"long_"
"term"
msgstr "первая строка\n"
"вторая \"строка\"\t\\"

#, fuzzy
msgid "unsure"
msgstr "может быть"

msgid "untranslated"
msgstr ""

msgid "coins"
msgid_plural "coins"
msgstr[0] "монета"
msgstr[1] "монеты"

msgctxt "menu"
msgid "play"
msgstr "Старт"

msgid "broken"
msgstr "not closed
msgstr "lost too"

msgid "after"
msgstr "после"
)";
  // The reader reports a malformed line on stderr, so the capture has to surround the read and
  // nothing else.
  testing::internal::CaptureStderr();
  const engine::LocalizationCatalog catalog = engine::ReadCatalog(po, "ru.po");
  const std::string log = testing::internal::GetCapturedStderr();

  EXPECT_EQ(catalog.header.at("X-Language-Name"), "Russian");
  EXPECT_EQ(catalog.header.at("Language"), "ru");
  const std::map<std::string, std::string> expected = {
      {"play", "Играть"},  {"long_term", "первая строка\nвторая \"строка\"\t\\"},
      {"coins", "монета"}, {std::string("menu\x04play"), "Старт"},
      {"after", "после"},
  };
  // Comparing the whole content at once catches an entry that should have been skipped, such as
  // "unsure" or "broken", as well as a lost one.
  const std::map<std::string, std::string> read(catalog.texts.begin(), catalog.texts.end());
  EXPECT_EQ(read, expected);
  // Lines count from 1, beginning with the translator's comment; 34 is the msgstr whose quote is
  // not closed. A line added above it in the text moves this number.
  EXPECT_THAT(log, HasSubstr("ru.po:34:"));

  // With the third argument true the same text yields its header alone.
  const engine::LocalizationCatalog header = engine::ReadCatalog(po, "ru.po", true);
  EXPECT_EQ(header.header.at("X-Language-Name"), "Russian");
  EXPECT_TRUE(header.texts.empty());
}

class LocalizationTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X's in place, which is why the pattern is a writable string, and
    // gives each test a folder of its own.
    std::string pattern = (fs::temp_directory_path() / "locale-test-XXXXXX").string();
    folder = mkdtemp(pattern.data());
    fs::create_directories(folder / "locale");
    engine::Paths::SetData(folder);
    Localization::Reset();
    // "quit" exists in English alone, to exercise the fallback, and "Башня" is a term that is
    // itself Russian text, so only the English catalog changes it.
    Write("en", "English", {{"play", "Play"}, {"quit", "Quit"}, {"Башня", "Tower"}});
    Write("ru", "Russian", {{"play", "Играть"}, {"Башня", "Башня"}});
    Write("ar", "Arabic", {{"play", "العب"}});
    Write("zh_TW", "Chinese (Traditional)", {{"play", "玩"}});
    std::ofstream(folder / "locale" / "notes.txt") << "not a catalog";
  }
  void TearDown() override {
    Localization::Reset();
    fs::remove_all(folder);
  }

  // Writes the header entry with its empty msgid, then one entry per term. Terms and texts go in
  // as they are, so they must hold no quotes, backslashes or line breaks.
  void Write(const std::string& code, const std::string& name,
             std::initializer_list<std::pair<std::string, std::string>> terms) {
    std::ofstream po(folder / "locale" / (code + ".po"));
    po << "msgid \"\"\nmsgstr \"\"\n\"Language: " << code << "\\n\"\n\"X-Language-Name: " << name
       << "\\n\"\n\n";
    for (const auto& [term, text] : terms) po << "msgid \"" << term << "\"\nmsgstr \"" << text << "\"\n\n";
  }

  fs::path folder;
};

TEST_F(LocalizationTest, SwitchesLanguagesAtRunTimeAndFallsBackToEnglishOnce) {
  // The order is that of the codes ar, en, ru, zh_TW; sorted by name, Chinese would come second.
  // notes.txt is not listed.
  EXPECT_EQ(Localization::AvailableLanguages(),
            (std::vector<std::string>{"Arabic", "English", "Russian", "Chinese (Traditional)"}));
  EXPECT_EQ(Localization::CurrentLanguage(), "English");
  EXPECT_EQ(Localization::Get("play"), "Play");

  ASSERT_TRUE(Localization::SetCurrentLanguage("Russian"));
  EXPECT_EQ(Localization::CurrentCode(), "ru");
  EXPECT_EQ(Localization::Get("play"), "Играть");
  testing::internal::CaptureStderr();
  EXPECT_EQ(Localization::Get("quit"), "Quit");
  EXPECT_EQ(Localization::Get("quit"), "Quit");
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_THAT(log, HasSubstr("\"quit\""));
  // The first and last positions agree when the term occurs once, but also when it is absent,
  // which the check above rules out.
  EXPECT_EQ(log.find("quit"), log.rfind("quit")) << "logged once: " << log;
  EXPECT_EQ(Localization::Get("nowhere"), "nowhere");
  EXPECT_TRUE(Localization::HasTerm("quit"));
  EXPECT_FALSE(Localization::HasTerm("nowhere"));
  // The list is sorted, not in the order of asking: "nowhere" was asked for after "quit".
  EXPECT_EQ(Localization::MissingTerms(), (std::vector<std::string>{"ru:nowhere", "ru:quit"}))
      << "the ones English has count too";

  EXPECT_FALSE(Localization::SetCurrentLanguage("Klingon"));
  EXPECT_EQ(Localization::CurrentLanguage(), "Russian");
  ASSERT_TRUE(Localization::SetCurrentLanguage("Chinese (Traditional)"));
  EXPECT_EQ(Localization::Get("play"), "玩");
  ASSERT_TRUE(Localization::SetCurrentLanguage("English"));
  // English goes through its catalog like the other languages; returning the term itself would
  // show Russian here.
  EXPECT_EQ(Localization::Get("Башня"), "Tower");
}

TEST_F(LocalizationTest, RightToLeftTextsAreWrappedAndEveryLineMarked) {
  // The limit counts letters, not bytes: "12 اللاعب" is 9 letters but 15 bytes, and fits 10.
  // Adding the next word would make 13, so the line ends there.
  const std::string text = "12 اللاعب كسب عملات ذهبية\nx";
  EXPECT_EQ(Localization::FixRightToLeft(text, 10), text) << "a left-to-right language is left alone";
  ASSERT_TRUE(Localization::SetCurrentLanguage("Arabic"));
  EXPECT_TRUE(Localization::IsRightToLeft());

  const std::string mark(kMark);
  const std::string fixed = Localization::FixRightToLeft(text, 10);
  EXPECT_EQ(fixed, mark + "12 اللاعب\n" + mark + "كسب عملات\n" + mark + "ذهبية\n" + mark + "x");
  EXPECT_EQ(Localization::FixRightToLeft(fixed, 10), fixed) << "fixing twice changes nothing";
  // Eleven letters at a limit of 5 give pieces of 5, 5 and 1. The mark takes no part in the count,
  // or five letters would no longer fit.
  EXPECT_EQ(Localization::FixRightToLeft("ذهبيةذهبية1", 5), mark + "ذهبية\n" + mark + "ذهبية\n" + mark + "1")
      << "a word longer than a line is cut";
  EXPECT_EQ(Localization::FixRightToLeft(text), mark + "12 اللاعب كسب عملات ذهبية\n" + mark + "x");
  EXPECT_EQ(Localization::GetFixed("play"), mark + "العب");
}

// A label joined in code must not leave French with a colon that can open a line, nor Chinese and
// Japanese with a Latin colon and a space between full-width letters.
TEST_F(LocalizationTest, LabelsTakeTheColonOfTheLanguage) {
  Write("fr", "French", {});
  Write("ja", "Japanese", {});
  // The fixture has already reset once; the second reset makes the two added languages available.
  Localization::Reset();
  const std::string mark(kMark);
  // The Arabic label arrives with its mark, and the joined text must not gain a second one.
  const struct {
    const char* language;
    std::string label;
    const char* value;
    std::string joined;
    std::string ended;
  } cases[] = {
      {"English", "Wave", "3", "Wave: 3", "Wave:"},
      {"French", "Vague", "3", "Vague\u00A0: 3", "Vague\u00A0:"},
      {"Japanese", "ウェーブ", "3", "ウェーブ\uFF1A3", "ウェーブ\uFF1A"},
      {"Chinese (Traditional)", "波次", "+5", "波次\uFF1A+5", "波次\uFF1A"},
      {"Arabic", mark + "الموجة", "3", mark + "الموجة: 3", mark + "الموجة:"},
  };
  for (const auto& test : cases) {
    ASSERT_TRUE(Localization::SetCurrentLanguage(test.language));
    EXPECT_EQ(Localization::LabelValue(test.label, test.value), test.joined) << test.language;
    EXPECT_EQ(Localization::WithColon(test.label), test.ended) << test.language;
  }
}

// A list joined in code takes the enumeration comma of Japanese and Chinese, which carries its own
// space, and the Arabic comma.
TEST(LocalizationLists, TakeTheCommaOfTheLanguage) {
  const std::vector<std::string> items = {"A", "B", "C"};
  const std::pair<const char*, const char*> cases[] = {{"en", "A, B, C"},
                                                       {"ja", "A\u3001B\u3001C"},
                                                       {"zh_Hant", "A\u3001B\u3001C"},
                                                       {"ar", "A\u060C B\u060C C"}};
  for (const auto& [code, joined] : cases) EXPECT_EQ(engine::JoinList(items, code), joined) << code;
  // Neither an empty list nor a single item gets a comma.
  EXPECT_EQ(engine::JoinList({}, "en"), "");
  EXPECT_EQ(engine::JoinList({"A"}, "ja"), "A");
}

TEST(LocalizationNumbers, StandWhereTheTextMarksThem) {
  // The number replaces the first {0} only, so "{0} / {0}" keeps its second. A text without the
  // mark gets a space and the number at its end.
  const struct {
    const char* text;
    long long number;
    const char* shown;
  } cases[] = {
      {"Day {0}", 3, "Day 3"},   {"{0}日目", 3, "3日目"}, {"第{0}天", 14, "第14天"},
      {"{0}. Gün", 7, "7. Gün"}, {"День", 2, "День 2"},   {"{0} / {0}", -1, "-1 / {0}"},
  };
  for (const auto& test : cases)
    EXPECT_EQ(Localization::WithNumber(test.text, test.number), test.shown) << test.text;
}

TEST(LocalizationUpperCase, FollowsTheRulesOfTheLanguage) {
  // Turkish and Azerbaijani turn i into İ, and ß grows into SS, so the result can be longer than
  // the text. Invalid UTF-8 comes back untouched, its Latin letters included.
  const struct {
    const char* code;
    const char* text;
    const char* upper;
  } cases[] = {
      {"tr", "istanbul ılık", "İSTANBUL ILIK"}, {"az", "bir", "BİR"},
      {"en", "istanbul", "ISTANBUL"},           {"de", "Straße", "STRASSE"},
      {"ru", "Осадный дом", "ОСАДНЫЙ ДОМ"},     {"fr", "élève", "ÉLÈVE"},
      {"ja", "タワー tower", "タワー TOWER"},   {"en", "\xff broken", "\xff broken"},
  };
  for (const auto& test : cases)
    EXPECT_EQ(Localization::ToUpper(test.text, test.code), test.upper) << test.code;
}

}  // namespace
