// The undo history: random operation sequences on random databases (dangling references and
// repeated members included) undone and redone step by step, every state compared byte for byte
// with the one the operations left; what a step holds; the saved state and the modified flag.
#include "database/model/ImageHeader.h"
#include "tests/edit/EditFixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace velmor2::test
{
namespace
{

using Image = std::vector<std::uint8_t>;

// The whole database, free slots and all, as bytes.
Image Bytes(const CVelmor2Doc& doc)
{
    const auto* at = reinterpret_cast<const std::uint8_t*>(&doc.db);
    return Image(at, at + sizeof doc.db);
}

// The image saved from the database alone: a fresh layout, so that no earlier image's bytes reach
// it.
Image Encode(CVelmor2Doc& doc)
{
    EXPECT_TRUE(doc.SelectModel(doc.modelId));
    return doc.EncodeImage();
}

std::unique_ptr<CVelmor2Doc> Encodable(std::unique_ptr<CVelmor2Doc> doc)
{
    const std::uint32_t id = doc->modelId;
    EXPECT_TRUE(doc->SelectModel(id));
    const ImageHeader header = MakeImageHeader(id, FindModel(id)->imageLength);
    std::copy(header.begin(), header.end(), doc->imageHeader.begin());
    return doc;
}

// Runs a random operation of the table; true when it made a step.
bool RandomEdit(std::mt19937& rng, CVelmor2Doc& doc, std::string& what)
{
    const auto& table = EditOpTable();
    const EditOp& op = table[std::uniform_int_distribution<std::size_t>(0, table.size() - 1)(rng)];
    if (op.history)
        return RandomEdit(rng, doc, what);
    RandomChooser choose(rng);
    const ArgValues values = ChooseArgs(op, doc, choose);
    what = Describe(op, values);
    const std::size_t before = doc.History().Size();
    const std::size_t position = doc.History().Position();
    op.run(doc, values);
    return doc.History().Position() == position + 1 && doc.History().Size() <= before + 1;
}

void UndoRedoAll(std::uint32_t seed, const RandomShape& shape, int databases, int steps)
{
    std::mt19937 rng(seed);
    for (int n = 0; n < databases; ++n)
    {
        auto doc = Encodable(RandomDoc(rng, shape));
        const Image firstImage = Encode(*doc);
        // states[k]: the database after k steps.
        std::vector<Image> states{Bytes(*doc)};
        std::vector<std::string> names{"start"};
        for (int i = 0; i < steps; ++i)
        {
            std::string what;
            const Image before = Bytes(*doc);
            if (RandomEdit(rng, *doc, what))
            {
                ASSERT_NE(Bytes(*doc), before) << what << ": a step that changed nothing";
                states.push_back(Bytes(*doc));
                names.push_back(what);
            }
            else
            {
                ASSERT_EQ(Bytes(*doc), before) << what << ": a change with no step";
            }
        }
        const Image lastImage = Encode(*doc);
        const std::size_t made = states.size() - 1;
        ASSERT_EQ(doc->History().Size(), made);
        std::string at = "seed " + std::to_string(seed) + ", database " + std::to_string(n);
        for (std::size_t k = made; k > 0; --k)
        {
            ASSERT_TRUE(doc->Undo().has_value());
            ASSERT_EQ(Bytes(*doc), states[k - 1]) << at << ", undoing step " << k << ": " << names[k];
        }
        EXPECT_FALSE(doc->Undo().has_value());
        EXPECT_EQ(Encode(*doc), firstImage) << at;
        for (std::size_t k = 1; k <= made; ++k)
        {
            ASSERT_TRUE(doc->Redo().has_value());
            ASSERT_EQ(Bytes(*doc), states[k]) << at << ", redoing step " << k << ": " << names[k];
        }
        EXPECT_FALSE(doc->Redo().has_value());
        EXPECT_EQ(Encode(*doc), lastImage) << at;

        // Back a few steps, then a new edit: the steps that could be redone are gone.
        const auto back = std::uniform_int_distribution<std::size_t>(0, made)(rng);
        for (std::size_t k = 0; k < back; ++k)
            doc->Undo();
        for (int tries = 0; tries < 50; ++tries)
        {
            std::string what;
            if (!RandomEdit(rng, *doc, what))
                continue;
            EXPECT_EQ(doc->History().Size(), made - back + 1) << at << ": " << what;
            EXPECT_FALSE(doc->History().CanRedo());
            ASSERT_TRUE(doc->Undo().has_value());
            EXPECT_EQ(Bytes(*doc), states[made - back]) << at << ": " << what;
            break;
        }
    }
}

TEST(EditUndo, SmallTablesWithDanglingAndRepeatedMembers)
{
    UndoRedoAll(11, RandomShape{}, 150, 40);
}

TEST(EditUndo, ManyRepeatedMembers)
{
    UndoRedoAll(12, RepeatedMembersShape(), 100, 40);
}

TEST(EditUndo, LargerTablesOutOfOrderCascades)
{
    UndoRedoAll(13, OutOfOrderCascadeShape(), 6, 30);
}

std::unique_ptr<CVelmor2Doc> Sample()
{
    auto doc = MakeDoc(0x00300005);
    SetCounts(*doc, 2, 3, 4, 4);
    PutSatellite(*doc, 0, "A");
    PutSatellite(*doc, 1, "B");
    PutTransponder(*doc, 0, 0, 11000);
    PutTransponder(*doc, 1, 1, 11001);
    PutTransponder(*doc, 2, 0, 11002);
    PutService(*doc, 0, 0, "a0");
    PutService(*doc, 1, 1, "b1");
    PutService(*doc, 2, 2, "a2");
    PutService(*doc, 3, 1, "b3");
    PutGroup(*doc, 0, "TV", {0, 1, 2});
    PutGroup(*doc, 1, "Radio", {3});
    PutGroup(*doc, 2, "All", {0, 1, 2, 3});
    PutGroup(*doc, 3, "Fav", {3, 0});
    return doc;
}

TEST(EditUndo, RefusedOrIdleOperationsRecordNothing)
{
    auto doc = Sample();
    doc->limits.satelliteCapacity = 2;
    EXPECT_FALSE(doc->AddSatellite("C"));    // the table is full
    EXPECT_FALSE(doc->RenameGroup(3, "TV")); // the name exists
    EXPECT_TRUE(doc->RenameGroup(3, "Fav")); // its own name: nothing changes
    doc->DeleteSatellite(7);                 // no such satellite
    doc->MoveInGroup(3, 0, 1);               // in front of the member behind it: no move
    EXPECT_EQ(doc->AddToGroup(3, 0), AddToGroupResult::AlreadyMember);
    EXPECT_FALSE(doc->UpdateService(0, {NumberField("scramble", 9)}));
    EXPECT_EQ(doc->History().Size(), 0u);
    EXPECT_FALSE(doc->History().CanUndo());
    EXPECT_FALSE(doc->IsModified());
}

TEST(EditUndo, TitlesNameTheOperation)
{
    auto doc = Sample();
    doc->DeleteSatellite(0);
    EXPECT_STREQ(doc->History().UndoTitle(), "Delete Satellite");
    doc->MoveInGroup(2, 1, 0); // All lists b1, b3 now
    EXPECT_STREQ(doc->History().UndoTitle(), "Move in Favourites");
    ASSERT_TRUE(doc->Undo());
    EXPECT_STREQ(doc->History().UndoTitle(), "Delete Satellite");
    EXPECT_STREQ(doc->History().RedoTitle(), "Move in Favourites");
    EXPECT_TRUE(doc->SetTransponder(1, 2, 0, 0, -1));
    EXPECT_STREQ(doc->History().UndoTitle(), "Add Transponder");
    EXPECT_EQ(doc->History().RedoTitle(), nullptr);
}

// A command made of several operations is one step, undone and redone whole.
TEST(EditUndo, CommandOfSeveralOperationsIsOneStep)
{
    auto doc = Sample();
    const Image before = Bytes(*doc);
    {
        EditCommand command(*doc, "Delete Program");
        doc->DeleteService(3);
        doc->AddGroup("New");
        doc->RemoveFromGroup(3, 0, false);
    }
    const Image after = Bytes(*doc);
    ASSERT_EQ(doc->History().Size(), 1u);
    EXPECT_STREQ(doc->History().UndoTitle(), "Delete Program");
    ASSERT_TRUE(doc->Undo());
    EXPECT_EQ(Bytes(*doc), before);
    ASSERT_TRUE(doc->Redo());
    EXPECT_EQ(Bytes(*doc), after);
}

TEST(EditUndo, ModifiedFlagFollowsTheSavedState)
{
    auto doc = Sample();
    doc->SetModifiedFlag(false); // as loaded
    doc->DeleteService(0);
    EXPECT_TRUE(doc->IsModified());
    doc->Undo();
    EXPECT_FALSE(doc->IsModified()) << "back where it was loaded";
    doc->Redo();
    EXPECT_TRUE(doc->IsModified());
    doc->SetModifiedFlag(false); // saved after the deletion
    doc->Undo();
    EXPECT_TRUE(doc->IsModified());
    doc->Redo();
    EXPECT_FALSE(doc->IsModified());
    // Undone past the save, then a new edit: the saved state can no longer be reached.
    doc->Undo();
    doc->AddGroup("X");
    EXPECT_TRUE(doc->IsModified());
    doc->Undo();
    EXPECT_TRUE(doc->IsModified());
    // A database that came from no file is modified even with nothing to undo.
    doc->ClearHistory();
    doc->SetModifiedFlag(true);
    doc->DeleteService(0);
    doc->Undo();
    EXPECT_TRUE(doc->IsModified());
}

// A step holds what the edit changed: a field update a few bytes, not a record or a table.
TEST(EditUndo, StepsHoldTheChangeNotACopy)
{
    auto doc = Sample();
    const std::size_t empty = doc->History().MemoryBytes();
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(doc->UpdateService(1, {NumberField("videoPid", static_cast<std::uint64_t>(100 + i))}));
    ASSERT_EQ(doc->History().Size(), 100u);
    const std::size_t perStep = (doc->History().MemoryBytes() - empty) / 100;
    EXPECT_LT(perStep, 200u) << "a 2-byte change";
}

} // namespace
} // namespace velmor2::test
