/*
 * Tests for the file helpers: whole-file reading and writing, CR LF line splitting, settings key
 * lookup, value-field converters, list splitting, field scanning, game paths and the LF-only line
 * end note. The file tests work in a temporary GameFolder and pass a RecordingUi. They check the
 * returned values as well as every box and beep the UI recorded, so message wording is part of
 * what is pinned down.
 */
#include "fileio.h"

#include <map>

#include <gtest/gtest.h>

#include "gamefolder.h"
#include "gamepaths.h"

namespace tarvex {
namespace {

using testing::GameFolder;
using testing::RecordingUi;

// The expected message has no space between the closing quote and "does not exist!", and the path
// in it must be absolute. Exactly one error box and one beep are allowed.
TEST(ReadWholeFile, MissingFileNamesTheAbsolutePathWithoutBlankBeforeTheWords) {
  GameFolder folder;
  RecordingUi ui;
  const auto path = folder.Path("Config/Nothing.csv");
  EXPECT_FALSE(ReadWholeFile(ui, path).has_value());
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].kind, BoxKind::Error);
  EXPECT_EQ(ui.boxes[0].text, "File: \"" + DisplayPath(path) + "\"does not exist!");
  EXPECT_TRUE(std::filesystem::path(DisplayPath(path)).is_absolute());
  EXPECT_EQ(ui.beeps, 1);
}

// An empty file reads as an empty string rather than as a failure. The 7 bytes "abc\0def" read as
// "abc" because reading stops at the first NUL. Neither case shows a box.
TEST(ReadWholeFile, ReadsEmptyFilesAndStopsAtTheFirstNul) {
  GameFolder folder;
  RecordingUi ui;
  folder.Write("empty.csv", "");
  folder.Write("nul.csv", std::string("abc\0def", 7));
  EXPECT_EQ(ReadWholeFile(ui, folder.Path("empty.csv")), std::string());
  EXPECT_EQ(ReadWholeFile(ui, folder.Path("nul.csv")), std::string("abc"));
  EXPECT_TRUE(ui.boxes.empty());
}

// "DB" is a directory in the game folder, so this gives the open failure, not the missing-file
// one; its message has a space before the "!".
TEST(ReadWholeFile, DirectoryCannotBeOpened) {
  GameFolder folder;
  RecordingUi ui;
  EXPECT_FALSE(ReadWholeFile(ui, folder.Path("DB")).has_value());
  ASSERT_EQ(ui.Errors().size(), 1u);
  EXPECT_EQ(ui.Errors()[0], "Cannot open file: \"" + DisplayPath(folder.Path("DB")) + "\" !");
}

// The last argument false replaces the file and true appends to it. The second write must drop
// "first" entirely, and the appended 11 bytes are cut at their NUL like a read, leaving "up to".
TEST(WriteWholeFile, CreatesReplacesAndAppends) {
  GameFolder folder;
  RecordingUi ui;
  const auto path = folder.Path("DB/out.csv");
  EXPECT_TRUE(WriteWholeFile(ui, path, "first\r\n", false));
  EXPECT_TRUE(WriteWholeFile(ui, path, "second\r\n", false));
  EXPECT_EQ(folder.Read("DB/out.csv"), "second\r\n");
  EXPECT_TRUE(WriteWholeFile(ui, path, "third\r\n", true));
  EXPECT_EQ(folder.Read("DB/out.csv"), "second\r\nthird\r\n");
  // Appending to a file that does not exist creates it.
  EXPECT_TRUE(WriteWholeFile(ui, folder.Path("DB/new.csv"), std::string("up to\0 here", 11), true));
  EXPECT_EQ(folder.Read("DB/new.csv"), "up to");
  EXPECT_TRUE(ui.boxes.empty());
  // No temporary file is left beside the targets.
  int files = 0;
  // The 2 are out.csv and new.csv; any partial file left by a write would raise the count.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path("DB"))) ++files;
  EXPECT_EQ(files, 8 + 2);
}

// Each failure gives one error box and one beep, with wording by case: "create" for replace,
// "append" for append, "write" when the target is a directory. The failed replace must leave the
// directory standing and no .Busy.csv.tarvex-partial behind.
TEST(WriteWholeFile, FailuresKeepThePreviousFileAndNameTheMode) {
  GameFolder folder;
  RecordingUi ui;
  const auto missingDir = folder.Path("NoSuchDir/out.csv");
  EXPECT_FALSE(WriteWholeFile(ui, missingDir, "x", false));
  EXPECT_FALSE(WriteWholeFile(ui, missingDir, "x", true));
  // The target is a directory: the text cannot replace it.
  std::filesystem::create_directories(folder.Path("DB/Busy.csv"));
  EXPECT_FALSE(WriteWholeFile(ui, folder.Path("DB/Busy.csv"), "x", false));
  const std::vector<std::string> expected = {
      "Cannot create file \"" + DisplayPath(missingDir) + "\" on disk !",
      "Cannot append file \"" + DisplayPath(missingDir) + "\" on disk !",
      "Cannot write file: \"" + DisplayPath(folder.Path("DB/Busy.csv")) + "\" !",
  };
  EXPECT_EQ(ui.Errors(), expected);
  EXPECT_EQ(ui.beeps, 3);
  EXPECT_TRUE(std::filesystem::is_directory(folder.Path("DB/Busy.csv")));
  EXPECT_FALSE(std::filesystem::exists(folder.Path("DB/.Busy.csv.tarvex-partial")));
}

// Only CR LF ends a line, so a lone LF stays inside "two\nstill two". The 650-character line comes
// back as its first 600, and the rest is skipped up to its CR LF because the next read gives
// "last". finished turns true only once the unterminated last line is read; later reads give "".
TEST(ReadLine, SplitsAtCrLfOnlyAndCutsLongLines) {
  const std::string longLine(650, 'x');
  const std::string text = "one\r\ntwo\nstill two\r\n" + longLine + "\r\nlast";
  LineCursor cursor{text};
  EXPECT_EQ(ReadLine(cursor), "one");
  EXPECT_EQ(ReadLine(cursor), "two\nstill two");
  EXPECT_EQ(ReadLine(cursor), std::string(600, 'x'));
  EXPECT_FALSE(cursor.finished);
  EXPECT_EQ(ReadLine(cursor), "last");
  EXPECT_TRUE(cursor.finished);
  EXPECT_EQ(ReadLine(cursor), "");
}

// A match must start right after a CR LF and be followed directly by ';'. The first line
// "Temperature;5" is therefore never found, nor are "TemperatureX" or "Humidity ;2". A found line
// is cut to 200 characters.
TEST(FindSettingsKey, MatchesWholeKeyAtLineStartButNeverOnTheFirstLine) {
  const std::string text = "Temperature;5\r\nTemperatureX;7\r\nHumidity ;2\r\nTemperature;3;note\r\nAge;1";
  EXPECT_EQ(FindSettingsKey(text, "Temperature"), "Temperature;3;note");
  EXPECT_EQ(FindSettingsKey(text, "Humidity"), "");
  EXPECT_EQ(FindSettingsKey(text, "Age"), "Age;1");  // last line without CR LF
  const std::string longLine = "\r\nGoodsNames;" + std::string(300, 'a');
  EXPECT_EQ(FindSettingsKey(longLine, "GoodsNames").size(), 200u);
}

// Traced rules: with no ';' the number is -1, so SettingBool is true there. An empty or
// non-numeric field gives 0. Spaces and tabs around the field are trimmed. The string stops at the
// next ';'. The list is everything after the first ';', trimmed only at its ends, so "Key;;" gives
// ";".
TEST(SettingConverters, FollowTheValueFieldRules) {
  struct Case {
    std::string line;
    std::int64_t number;
    std::string string;
    std::string list;
  };
  const Case cases[] = {
      {"", -1, "", ""},
      {"Key", -1, "", ""},
      {"Key;", 0, "", ""},
      {"Key;;", 0, "", ";"},
      {"Key; 12 ;more", 12, "12", "12 ;more"},
      {"Key; -2 ", -2, "-2", "-2"},
      {"Key;abc;1", 0, "abc", "abc;1"},
      {"Key;12x", 0, "12x", "12x"},
      {"Key;\t7\t", 7, "7", "7"},
      {"Key;A new world;", 0, "A new world", "A new world;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(SettingNumber(c.line), c.number);
    EXPECT_EQ(SettingBool(c.line), c.number != 0);
    EXPECT_EQ(SettingString(c.line), c.string);
    EXPECT_EQ(SettingList(c.line), c.list);
  }
}

// The whole text must be one signed decimal; a lone sign, inner space, hex or overflow gives 0,
// while INT64_MIN still parses. The narrow converters keep the low bits after trimming: 300 - 256
// = 44 and 70000 - 65536 = 4464.
TEST(ParseInteger, AcceptsSignedDecimalsOnly) {
  EXPECT_EQ(ParseInteger("42"), 42);
  EXPECT_EQ(ParseInteger("+42"), 42);
  EXPECT_EQ(ParseInteger("-42"), -42);
  EXPECT_EQ(ParseInteger("-"), 0);
  EXPECT_EQ(ParseInteger("4 2"), 0);
  EXPECT_EQ(ParseInteger("0x10"), 0);
  EXPECT_EQ(ParseInteger("99999999999999999999999"), 0);
  EXPECT_EQ(ParseInteger("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(ToInt8("300"), 44);  // low 8 bits
  EXPECT_EQ(ToInt16(" 70000 "), 4464);
}

// "3; 4 ;x;" fills four items, 3, 4, 0 for "x" and 0 for the empty tail, and leaves the rest at 9.
// With limit 7, indices 0..7 take "a".."h" and index 8 keeps "old".
TEST(SplitLists, StoreAtMostLimitPlusOneItemsAndKeepTheRest) {
  std::array<std::int8_t, 7> bytes;
  bytes.fill(9);
  SplitInt8List("3; 4 ;x;", bytes, 6);
  EXPECT_EQ(bytes, (std::array<std::int8_t, 7>{3, 4, 0, 0, 9, 9, 9}));

  std::array<std::string, 10> names;
  names.fill("old");
  SplitStringList("a;b;c;d;e;f;g;h;i;j", names, 7);
  EXPECT_EQ(names[7], "h");
  EXPECT_EQ(names[8], "old");

  std::array<std::int16_t, 3> empty{5, 5, 5};
  // Empty text still stores one item, a 0, at index 0.
  SplitInt16List("", empty, 2);
  EXPECT_EQ(empty, (std::array<std::int16_t, 3>{0, 5, 5}));

  // A limit beyond the array never writes past it.
  std::array<std::int16_t, 2> small{};
  SplitInt16List("1;2;3;4", small, 10);
  EXPECT_EQ(small, (std::array<std::int16_t, 2>{1, 2}));

  // String items are cut to 99 characters and keep their spaces, as " kept " shows.
  std::array<std::string, 2> longItem;
  SplitStringList(std::string(150, 'n') + "; kept ", longItem, 1);
  EXPECT_EQ(longItem[0].size(), 99u);
  EXPECT_EQ(longItem[1], " kept ");
}

// IsLast becomes true only after the field that ended the text was returned. A trailing ';' means
// one more empty field, so after "a" in "a;" it is still false. Next past the end gives "".
TEST(FieldScanner, TellsWhichFieldWasTheLast) {
  FieldScanner scanner("a;;c");
  EXPECT_EQ(scanner.Next(), "a");
  EXPECT_FALSE(scanner.IsLast());
  EXPECT_EQ(scanner.Next(), "");
  EXPECT_EQ(scanner.Next(), "c");
  EXPECT_TRUE(scanner.IsLast());
  EXPECT_EQ(scanner.Next(), "");

  FieldScanner trailing("a;");
  trailing.Next();
  EXPECT_FALSE(trailing.IsLast());
  EXPECT_EQ(trailing.Next(), "");
  EXPECT_TRUE(trailing.IsLast());
}

// Each backslash-separated part of the fragment becomes one native path component under dir.
TEST(GamePath, TurnsBackslashFragmentsIntoNativePaths) {
  const std::filesystem::path dir = "/games/world";
  EXPECT_EQ(GamePath(dir, "\\Config\\TarvexGener.csv"), dir / "Config" / "TarvexGener.csv");
  EXPECT_EQ(GamePath(dir, "\\Backup"), dir / "Backup");
}

// resize_file makes a sparse file one byte over the limit; the error must name the path and "at
// most 64 MB". At exactly the limit all bytes are zero, so only a Binary read that does not stop
// at NUL can return kFileSizeLimit bytes.
TEST(ReadWholeFile, RefusesAFileLargerThanAnyConfigurationFile) {
  GameFolder folder;
  RecordingUi ui;
  folder.Write("Config/TarvexGener.csv", "");
  // Sparse: no 64 MB are written to make it.
  std::filesystem::resize_file(folder.Path("Config/TarvexGener.csv"), kFileSizeLimit + 1);
  EXPECT_FALSE(ReadWholeFile(ui, folder.Path("Config/TarvexGener.csv")).has_value());
  ASSERT_EQ(ui.Errors().size(), 1u);
  EXPECT_NE(ui.Errors()[0].find(DisplayPath(folder.Path("Config/TarvexGener.csv"))), std::string::npos);
  EXPECT_NE(ui.Errors()[0].find("at most 64 MB"), std::string::npos) << ui.Errors()[0];

  ui.Clear();
  std::filesystem::resize_file(folder.Path("Config/TarvexGener.csv"), kFileSizeLimit);
  const auto text = ReadWholeFile(ui, folder.Path("Config/TarvexGener.csv"), FileContent::Binary);
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(text->size(), kFileSizeLimit);
  EXPECT_TRUE(ui.boxes.empty());
}

// The one-pass index must find for every key the very line the key search
// finds, whatever the text looks like around it.
TEST(ForEachKeyLine, FindsTheLineFindSettingsKeyFinds) {
  // The texts cover CR CR LF, blank lines, lines that are only ';', a line over 200 characters,
  // LF-only ends, no line end, empty text, and the empty key.
  const std::vector<std::string> texts = {
      "Temperature;5\r\nTemperatureX;7\r\nHumidity ;2\r\nTemperature;3;note\r\nAge;1",
      "heading\r\r\nAge;1\r\n\r\nAge;2\r\n;\r\n;x\r\nDiversity;" + std::string(300, 'd') + "\r\nHumidity",
      "\r\nAge;\r\nAge;4\nHumidity;1\nTemperature;2",
      "no line end at all;Age;1",
      "",
      "\r\n\r\n\r\n",
  };
  const std::vector<std::string> keys = {"Temperature", "TemperatureX", "Humidity", "Age", "Diversity", ""};
  for (const std::string& text : texts) {
    std::map<std::string, std::string> firstLines;
    ForEachKeyLine(text, [&](std::string_view key, std::string_view line) {
      // try_emplace keeps the first line reported for each key; a key never reported must match
      // FindSettingsKey's "".
      firstLines.try_emplace(std::string(key), std::string(line));
    });
    for (const std::string& key : keys) {
      SCOPED_TRACE("key \"" + key + "\" in \"" + text.substr(0, 60) + "\"");
      const auto found = firstLines.find(key);
      EXPECT_EQ(found == firstLines.end() ? std::string() : found->second, FindSettingsKey(text, key));
    }
  }
}

// The note appears only when the text has line ends and none of them is CR LF. One CR LF line,
// text without any line end, and empty text all give "". The note starts with a space so it can be
// appended to a message.
TEST(LineEndNote, SaysWhyWhenNoLineEndsWithCrLf) {
  EXPECT_EQ(LineEndNote("a\nb\n"), " Its lines end with LF only; the tool reads CR LF line ends.");
  EXPECT_EQ(LineEndNote("a\r\nb\n"), "");  // mixed: the CR LF lines read
  EXPECT_EQ(LineEndNote("one line"), "");
  EXPECT_EQ(LineEndNote(""), "");
}

}  // namespace
}  // namespace tarvex
