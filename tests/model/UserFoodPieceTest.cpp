/*
 * Runs tables of byte strings through the functions that cut a user food text into pieces and read
 * a name and five values out of one piece. The cutting is then compared across four routes:
 * splitting the whole text, cutting one piece from a limited window, reading a piece's text
 * through a buffer, and finding the starts alone. The sum of the rawSize values links these
 * routes, because it gives the offset in the original bytes where the next piece begins.
 */
#include "model/UserFoodPiece.h"
#include "tests/model/NutrientValues.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drops rawSize, so that the splitting table can be written as plain strings. An empty text gives
// an empty vector, not one empty piece.
std::vector<std::string> Texts(std::string_view bytes) {
    std::vector<std::string> texts;
    for (const UserFoodPiece& piece : SplitUserFoodText(bytes))
        texts.push_back(piece.text);
    return texts;
}

TEST(UserFoodPiece, NameAndValuesFollowTheReadingRules) {
    struct Case {
        const char* name;
        std::string piece;
        std::string foodName;
        CNutrients values;
    };
    // Fields are divided by commas alone, and an empty one takes no place, while one without
    // digits counts as 0. So in "Trout" ,150,66,11,10,58 the lone blank is the first field: it
    // reads as 0, a first value of 0 becomes 100, the next four fields fill the row, and 58 is the
    // sixth and is ignored. In "Trout" 150 66 the whole rest is one field, whose number ends at
    // the blank after 150.
    const Case cases[] = {
        {"plain line", "\"Oat bran\",100,64,12\n", "Oat bran", Vec(100, 64, 12, 0, 0)},
        {"basis 0 becomes 100, negative 0", "\"Trout\",0,66,-1,10,58\n", "Trout",
         Vec(100, 66, 0, 10, 58)},
        {"a lone blank is the first field", "\"Trout\" ,150,66,11,10,58\n", "Trout",
         Vec(100, 150, 66, 11, 10)},
        {"blanks instead of commas", "\"Trout\" 150 66 11 10 58\n", "Trout", Vec(150, 0, 0, 0, 0)},
        {"empty name runs to the end", "\"\",100,5\n", ",100,5\n", Vec(100, 0, 0, 0, 0)},
        {"no closing quote keeps the line feed", "\"Sardines\n", "Sardines\n",
         Vec(100, 0, 0, 0, 0)},
        {"first character skipped whatever it is", "XSalmon\",120,5\n", "Salmon",
         Vec(120, 5, 0, 0, 0)},
        {"empty fields skipped", "\"A\",,200,,,7,\n", "A", Vec(200, 7, 0, 0, 0)},
        {"blanks, tabs, sign, trailing junk", "\"A\", \t+80g,12dg,x,3\n", "A",
         Vec(80, 12, 0, 3, 0)},
        {"fields beyond five ignored", "\"A\",1,2,3,4,5,6,7\n", "A", Vec(1, 2, 3, 4, 5)},
        {"above 32767 stays at 32767", "\"A\",40000,32767,32768,99999999999999999999\n", "A",
         Vec(32767, 32767, 32767, 32767, 0)},
        {"minus zero and large negatives", "\"A\",50,-0,-40000\n", "A", Vec(50, 0, 0, 0, 0)},
        {"no line feed at the end", "\"A\",50,4", "A", Vec(50, 4, 0, 0, 0)},
        {"empty piece", "", "", Vec(100, 0, 0, 0, 0)},
        {"only the line feed", "\n", "", Vec(100, 0, 0, 0, 0)},
        {"a quote alone", "\"", "", Vec(100, 0, 0, 0, 0)},
        {"a blank before the digits' sign", "\"A\", -5, +6\n", "A", Vec(100, 6, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No piece is refused: even the empty one yields an entry, with an empty name and a first
        // value of 100.
        const UserFoodEntry entry = ParseUserFoodPiece(c.piece);
        EXPECT_EQ(entry.name, c.foodName);
        EXPECT_EQ(entry.values, c.values);
    }
}

TEST(UserFoodPiece, TextSplitsIntoPiecesOfAtMost118Characters) {
    // The line feed counts towards the 118 characters: 117 letters leave room for it, 118 do not,
    // and 200 need a second piece even without it.
    const std::string l117(117, 'a');
    const std::string l118(118, 'b');
    const std::string l200(200, 'c');
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> pieces;
    };
    // A line of 118 letters fills a piece, so its line feed becomes a piece of its own, "\n". The
    // 200 letters are cut into 118 and then 82 with the line feed. A carriage return is dropped
    // only directly before a line feed, so of two in a row the first one stays. Ctrl-Z, written
    // \x1a, ends the text even within a line, and the part before it is still a piece unless it is
    // empty.
    const Case cases[] = {
        {"empty text", "", {}},
        {"last line without line feed", "a\nb", {"a\n", "b"}},
        {"CR before LF dropped", "a\r\nb\r\n", {"a\n", "b\n"}},
        {"lone CR kept", "a\rb\n\r", {"a\rb\n", "\r"}},
        {"only the CR next to the LF dropped", "a\r\r\n", {"a\r\n"}},
        {"Ctrl-Z ends the text",
         "a\n\x1a"
         "b\n",
         {"a\n"}},
        {"Ctrl-Z inside a line",
         "ab\x1a"
         "cd\n",
         {"ab"}},
        {"Ctrl-Z first",
         "\x1a"
         "a\n",
         {}},
        {"117 characters and LF", l117 + "\n", {l117 + "\n"}},
        {"117 characters and CR LF", l117 + "\r\n", {l117 + "\n"}},
        {"118 characters and LF", l118 + "\n", {l118, "\n"}},
        {"118 characters and CR LF", l118 + "\r\n", {l118, "\n"}},
        {"200 characters", l200 + "\nx\n", {l200.substr(0, 118), l200.substr(118) + "\n", "x\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Texts(c.bytes), c.pieces);
    }
}

// A lookup cuts its piece from a window of the file; the window must hold every piece
// whole, including a full line with the carriage return that is dropped.
TEST(UserFoodPiece, WindowGivesTheSamePiecesAsTheWholeText) {
    // The first text has lines of 117 letters, each 118 characters once cut but 119 bytes in the
    // source, so a window as short as the cut text would lose the line feed. The third reaches the
    // same sizes with 116 letters and a carriage return that is kept. The others put the cut
    // before a CR LF and inside a long line.
    const std::string texts[] = {
        std::string(117, 'a') + "\r\n" + std::string(117, 'b') + "\r\n",
        std::string(118, 'a') + "\r\n\r\n",
        std::string(116, 'a') + "\r\r\n\r",
        std::string(300, 'z') + "\r\n" + "\"A\",1\r\n",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        std::size_t offset = 0;
        for (const UserFoodPiece& whole : SplitUserFoodText(text)) {
            // Near the end of the text substr gives a shorter window, which has to work as well.
            const auto windowed =
                CutUserFoodPiece(std::string_view(text).substr(offset, USERFOOD_PIECE_WINDOW));
            // The lines below read through the optional, so the test has to stop here when it is
            // empty.
            ASSERT_TRUE(windowed.has_value());
            EXPECT_EQ(windowed->text, whole.text);
            EXPECT_EQ(windowed->rawSize, whole.rawSize);
            // Advancing by the length of the cut text would fall one byte behind at each dropped
            // carriage return.
            offset += whole.rawSize;
        }
        // The raw sizes have to cover the source without a gap. This holds because none of these
        // texts contains a Ctrl-Z, after which bytes may be left over.
        EXPECT_EQ(offset, text.size());
    }
}

} // namespace

// The starts found without cutting texts are the ones cutting piece after piece reaches,
// and the texts found there without making a string are the cut pieces' texts: lines at
// and around the piece's length, CR LF at the cut, lone CRs, a Ctrl-Z anywhere, and random
// text of those characters.
TEST(UserFoodPiece, PieceStartsAreTheStartsOfTheCutPieces) {
    // The fixed texts place the line end on each side of the cut. With 236 letters, for example,
    // two full pieces of 118 come first and the CR LF is left to form the third.
    std::vector<std::string> texts = {
        "",
        "\"A\",1\n\"B\",2",
        std::string(117, 'x') + "\n",
        std::string(117, 'x') + "\r\n\"B\"\n",
        std::string(118, 'x') + "\n",
        std::string(118, 'x') + "\r\n",
        std::string(116, 'x') + "\r\r\n",
        std::string(236, 'x') + "\r\n" + std::string(117, 'y'),
        std::string(117, 'x') + "\r",
        "\"A\"\n\x1a\"B\"\n",
        "\r\n\r\n\n\r",
        std::string(50, 'x') + "\x1a" + std::string(300, 'y'),
    };
    // A fixed seed gives the same texts in each run, so a failure can be repeated. The arithmetic
    // is unsigned, where overflow wraps around in a defined way.
    unsigned seed = 12345;
    const char alphabet[] = {'a', '"', ',', '\r', '\n', '\x1a'};
    for (int i = 0; i < 2000; ++i) {
        std::string text;
        // The shift is done before the mask, so this takes bits 16 to 24 of the new seed and gives
        // a length from 0 to 511.
        const std::size_t length = (seed = seed * 1103515245 + 12345) >> 16 & 511;
        for (std::size_t j = 0; j < length; ++j) {
            seed = seed * 1103515245 + 12345;
            // Mostly letters, so that long lines occur; Ctrl-Z seldom.
            const unsigned r = seed >> 16 & 1023;
            text.push_back(r < 900 ? 'a' : alphabet[r % (r < 1020 ? 5 : 6)]);
        }
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        SCOPED_TRACE(::testing::PrintToString(text));
        std::vector<std::uint32_t> cut;
        std::uint32_t offset = 0;
        // One buffer serves all the calls for a text, and each result is compared before the next
        // call uses the buffer again.
        UserFoodPieceBuffer buffer;
        for (const UserFoodPiece& piece : SplitUserFoodText(text)) {
            // The offset is stored before it moves on, so it is the start of this piece and not of
            // the next.
            cut.push_back(offset);
            ASSERT_EQ(UserFoodPieceText(std::string_view(text).substr(offset), buffer), piece.text)
                << "at " << offset;
            offset += static_cast<std::uint32_t>(piece.rawSize);
        }
        // Past the last piece the text has to come out empty, also when a Ctrl-Z ended the
        // splitting and bytes still follow it.
        EXPECT_EQ(UserFoodPieceText(std::string_view(text).substr(offset), buffer), "");
        // No text here is longer than 511 characters, so the limit of 100000 starts is out of
        // reach and the full list is compared.
        EXPECT_EQ(FindUserFoodPieceStarts(text, 100000), cut);
        // The second call checks that a smaller limit gives the first starts, unchanged. With
        // three pieces the limit is 1, and with one piece it is 0, which has to give an empty
        // list.
        const std::size_t limit = cut.size() / 2;
        EXPECT_EQ(FindUserFoodPieceStarts(text, limit),
                  std::vector<std::uint32_t>(cut.begin(), cut.begin() + limit));
    }
}
