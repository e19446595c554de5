/*
 * Checks that a piece of work comes back whole, whether a worker process made it or this process
 * had to. The function given to Workers may run in either, and Take returns the piece of an index.
 * The tests cover the order of taking, workers that die or stop early, and output files that get
 * their name only here.
 */
#include "support/workers.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <string>

#include "support.h"

namespace yelt::test {
namespace {

// Set before a test starts any worker. A forked worker inherits the value while its own getpid
// differs.
const pid_t thisProcess = getpid();

bool IsWorker() { return getpid() != thisProcess; }

// Text and message both carry the same words, so a piece that is mixed up with another shows in
// either.
WorkPiece PieceSaying(const std::string& text) {
    WorkPiece piece;
    piece.parts.push_back({"", text, {{Severity::Warning, "made " + text + "\n"}}, {}});
    return piece;
}

TEST(Workers, HandBackEveryPieceWithItsMessagesWhateverTheOrderOfTaking) {
    constexpr std::size_t count = 40;
    Workers workers(count, 3, [](std::size_t index) { return PieceSaying(std::to_string(index)); });
    // The last piece is asked for first, and 37 of the 40 are never taken, so the workers must
    // also end cleanly with pieces left over.
    for (std::size_t index : {std::size_t{39}, std::size_t{0}, std::size_t{17}}) {
        const WorkPiece piece = workers.Take(index);
        ASSERT_EQ(piece.parts.size(), 1U);
        EXPECT_EQ(piece.parts[0].text, std::to_string(index));
        ASSERT_EQ(piece.parts[0].messages.size(), 1U);
        EXPECT_EQ(piece.parts[0].messages[0].severity, Severity::Warning);
        EXPECT_EQ(piece.parts[0].messages[0].line, "made " + std::to_string(index) + "\n");
    }
}

// A worker that dies, or stops after a piece that ends the work, leaves what it had not sent to this process.
TEST(Workers, LeaveWhatNoWorkerDeliversToThisProcess) {
    constexpr std::size_t count = 12;
    Workers workers(count, 2, [](std::size_t index) {
        // The indexes 1, 5 and 9 end a worker before it returns the piece, so these can only be
        // made here. The indexes 2, 6 and 10 end the work if a worker makes them.
        if (IsWorker() && index % 4 == 1) _exit(1);
        WorkPiece piece = PieceSaying(IsWorker() ? "worker" : "here");
        piece.endsWork = IsWorker() && index % 4 == 2;
        return piece;
    });
    for (std::size_t index = 0; index < count; ++index) {
        const WorkPiece piece = workers.Take(index);
        ASSERT_EQ(piece.parts.size(), 1U) << index;
        if (index % 4 == 1) {
            EXPECT_EQ(piece.parts[0].text, "here") << index;
        }
        // Which process makes this piece depends on how far the workers got, so the mark is
        // checked only if a worker did.
        if (index % 4 == 2 && piece.parts[0].text == "worker") {
            EXPECT_TRUE(piece.endsWork) << index;
        }
    }
}

// The file that a worker writes has no name until it is given one here.
TEST(Workers, HandOverFilesThatTakeTheirNameHere) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "out.txt";
    Workers workers(2, 2, [&](std::size_t index) {
        WorkPiece piece;
        piece.parts.push_back({path, "text " + std::to_string(index), {}, {}});
        return piece;
    });
    WorkPiece unnamed = workers.Take(0);
    EXPECT_EQ(folder.ReadAll().count("out.txt"), 0U);
    ASSERT_TRUE(unnamed.parts[0].file.IsOpen());
    // The open file is moved, so the piece no longer owns it once it has its name.
    EXPECT_TRUE(NameOutputFile(path, std::move(unnamed.parts[0].file)));
    EXPECT_EQ(folder.ReadAll().at("out.txt"), "text 0");
    // Dropped, it is gone.
    EXPECT_TRUE(workers.Take(1).parts[0].file.IsOpen());
    // Both pieces have the same path, so the text of the first shows that the second never took
    // the name.
    EXPECT_EQ(folder.ReadAll().at("out.txt"), "text 0");
}

}  // namespace
}  // namespace yelt::test
