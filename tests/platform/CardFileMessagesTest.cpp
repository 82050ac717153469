/*
 * Checks the wording shown after a card file is opened or saved, from the result of the file
 * operation and what the reader noticed on the way. A failed operation gives one message about the
 * failure and leaves the findings out. A successful read turns its findings into messages, or into
 * an empty text when there is nothing to tell.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/CardFileMessages.h"

namespace {

const std::string kPath = "/c/a.pst";

std::string Lines(const char* message, const std::string& rest = {})
{
    // The brackets join the line break to a std::string first; adding two plain character pointers
    // would not compile.
    return message + ("\n" + kPath) + rest;
}

TEST(CardFileMessages, AProblemNamesTheFileAndTheSystemsReason)
{
    struct Case {
        CardFileResult result;
        std::string want;
    };
    const Case cases[] = {
        {{CardFileProblem::None, kPath, {}}, ""},
        {{CardFileProblem::CannotOpen, kPath, "そのようなファイルはありません"},
         Lines(kMsgCardCannotOpen, ": そのようなファイルはありません")},
        {{CardFileProblem::NotWholeCard, kPath, {}}, Lines(kMsgCardIncomplete)},
        {{CardFileProblem::CannotSave, kPath, "ディスクの空き容量が足りません"},
         Lines(kMsgCardCannotSave, ": ディスクの空き容量が足りません")},
    };
    // What an earlier read noticed is not told after a failed one.
    const CardReadFindings stale{3, true, EditBlockStatus::Damaged, false};
    for (const Case& c : cases) {
        EXPECT_EQ(CardFileProblemText(c.result), c.want);
        // A result converts to true when there was no problem, so the stale findings are tried
        // only with the failures. With the None case they would rightly produce text.
        if (!c.result) {
            EXPECT_EQ(CardOpenedText(c.result, stale), c.want);
        }
    }
}

TEST(CardFileMessages, AWholeReadTellsEverythingItNoticed)
{
    const CardFileResult read{CardFileProblem::None, kPath, {}};
    const std::string trailing = "\n最後の記録の後に 12 バイトの余分なデータがあります。";
    const std::string outOfRange = "\n絵はがきにはない値（向き、または画像・テキスト・差出人の状態）があります。";
    struct Case {
        const char* name;
        CardReadFindings findings;
        std::string want;
    };
    // Findings list the leftover byte count, whether a value was out of range, the state of the
    // edit block, and whether the further blocks were whole. Reasons for a suspect file gather
    // under one message, while separate messages each repeat the path and are parted by a blank
    // line.
    const Case cases[] = {
        {"nothing", {}, ""},
        {"an edit block that was read", {0, false, EditBlockStatus::Read, true}, ""},
        {"bytes left over", {12, false, EditBlockStatus::Absent, true}, Lines(kMsgCardSuspect, trailing)},
        {"both reasons", {12, true, EditBlockStatus::Absent, true}, Lines(kMsgCardSuspect, trailing + outOfRange)},
        {"edits of another version",
         {0, false, EditBlockStatus::UnknownVersion, true},
         Lines(kMsgCardEditsUnknownVersion)},
        {"damaged edits", {0, false, EditBlockStatus::Damaged, true}, Lines(kMsgCardEditsDamaged)},
        {"damaged further blocks", {0, false, EditBlockStatus::Read, false}, Lines(kMsgCardExtensionsDamaged)},
        {"edits and further blocks",
         {0, false, EditBlockStatus::UnknownVersion, false},
         Lines(kMsgCardEditsUnknownVersion) + "\n\n" + Lines(kMsgCardExtensionsDamaged)},
        // One box says all of it: the suspect file and the lost blocks alike.
        {"suspect and lost",
         {12, false, EditBlockStatus::Damaged, true},
         Lines(kMsgCardSuspect, trailing) + "\n\n" + Lines(kMsgCardEditsDamaged)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CardOpenedText(read, c.findings), c.want);
    }
}

}  // namespace
