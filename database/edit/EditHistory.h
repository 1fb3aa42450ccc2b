#pragma once
// The undo history of a document. Each step keeps what one edit changed: the runs of database
// bytes that differ, with their values before and after, so a step costs what the edit touched
// and not a copy of the database. An operation names, before it writes, the parts of the database
// it may write (EditRecord::Touch); when it ends, those parts are compared with what they held and
// only the runs that changed are kept. An operation that changed nothing records nothing.
//
// Several operations run for one command (EditCommand) make one step, undone and redone whole.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace velmor2
{

class CVelmor2Doc;

// Where the editor stood when an edit was made, in the editor's own terms (which page, which
// rows); the history only keeps it for the editor to go back there.
struct EditPlace
{
    int page = -1;
    std::array<int, 7> values{};
    bool operator==(const EditPlace&) const = default;
};

class EditHistory
{
  public:
    [[nodiscard]] bool CanUndo() const { return position_ > 0; }
    [[nodiscard]] bool CanRedo() const { return position_ < steps_.size(); }
    // The titles of the steps Undo and Redo would take ("Delete Satellite"), or nullptr.
    [[nodiscard]] const char* UndoTitle() const;
    [[nodiscard]] const char* RedoTitle() const;
    // Steps that can be undone; steps in all.
    [[nodiscard]] std::size_t Position() const { return position_; }
    [[nodiscard]] std::size_t Size() const { return steps_.size(); }
    // What the history holds: its steps and its work buffer.
    [[nodiscard]] std::size_t MemoryBytes() const;
    // True while the database is as it was when it was last saved or loaded.
    [[nodiscard]] bool AtSavedState() const { return saved_ == static_cast<long long>(position_); }

  private:
    friend class CVelmor2Doc;
    friend class EditRecord;

    struct Step
    {
        const char* title = nullptr;
        EditPlace place;
        // Runs, each: offset (4 bytes), length (4 bytes), the bytes before, the bytes after.
        std::vector<std::uint8_t> runs;
    };
    struct Region
    {
        std::size_t offset; // in the database
        std::size_t size;
        std::size_t kept; // where its old bytes lie in `scratch_`
    };

    void Clear();
    // Marks the current state as the saved one, or (with false) the saved state as gone.
    void SetSaved(bool atCurrent);
    // Applies one step back or forward to `database`; the step, or nullptr when there is none.
    const Step* Undo(std::span<std::uint8_t> database);
    const Step* Redo(std::span<std::uint8_t> database);

    std::vector<Step> steps_;
    std::size_t position_ = 0;
    long long saved_ = 0; // the position of the saved state, -1 when no step leads back to it

    // Recording.
    int depth_ = 0;
    int covered_ = 0; // records open inside one that has parts of its own: it sees their writes
    Step open_;
    std::vector<Region> regions_;
    std::vector<std::uint8_t> scratch_;
};

// One operation's record: open from before its first write to after its last.
class EditRecord
{
  public:
    EditRecord(CVelmor2Doc& doc, const char* title);
    ~EditRecord();
    EditRecord(const EditRecord&) = delete;
    EditRecord& operator=(const EditRecord&) = delete;

    // A part of the database the operation may write.
    EditRecord& Touch(const void* begin, std::size_t bytes);
    template <class T> EditRecord& Touch(const T& object) { return Touch(&object, sizeof object); }
    // Entries `from` to `to` - 1 of a table.
    template <class Table> EditRecord& TouchEntries(const Table& table, int from, int to)
    {
        if (to > from)
            Touch(&table[static_cast<std::size_t>(from)],
                  sizeof table[0] * static_cast<std::size_t>(to - from));
        return *this;
    }
    // The four counts and the current positions of the settings.
    EditRecord& TouchCounts();
    // A group's count and the members it counts; the same for every group in use.
    EditRecord& TouchMembers(int group);
    EditRecord& TouchAllMembers();
    // The whole database.
    EditRecord& TouchAll();

  private:
    CVelmor2Doc& doc_;
    EditHistory& history_;
    std::size_t firstRegion_;
    bool covered_;
    bool covering_ = false;
};

// Several operations that make one step of the history, under the command's title.
class EditCommand
{
  public:
    EditCommand(CVelmor2Doc& doc, const char* title) : record_(doc, title) {}

  private:
    EditRecord record_;
};

} // namespace velmor2
