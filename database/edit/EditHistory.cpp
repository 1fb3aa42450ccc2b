/*
 * Records edits of the in-memory database as byte differences and plays them back for undo and
 * redo. Touch copies a range before it is changed; when its EditRecord ends, the destructor
 * compares the copies with the database and keeps the runs that differ. Nested records add to one
 * open step, which joins the history when the outermost ends. A step's runs share one byte buffer,
 * each stored as offset, length, old bytes and new bytes.
 */
#include "database/edit/EditHistory.h"

#include "database/model/CVelmor2Doc.h"

#include <cstring>

namespace velmor2
{
namespace
{

// Two changed runs closer than this are kept as one: a run's header costs 8 bytes.
constexpr std::size_t kJoinGap = 16;
constexpr std::size_t kBlock = 64;

void Put32(std::vector<std::uint8_t>& out, std::size_t value)
{
    const auto v = static_cast<std::uint32_t>(value);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&v);
    out.insert(out.end(), bytes, bytes + sizeof v);
}

std::size_t Get32(const std::uint8_t* at)
{
    // A header can start at any byte, since a run of 3 bytes takes 14, so the value is copied out
    // instead of read through a cast pointer.
    std::uint32_t v = 0;
    std::memcpy(&v, at, sizeof v);
    return v;
}

// Appends the runs in which `after` differs from `before`; `offset` is where they lie in the
// database.
void AppendRuns(std::vector<std::uint8_t>& out, std::size_t offset, const std::uint8_t* before,
                const std::uint8_t* after, std::size_t size)
{
    std::size_t i = 0;
    while (i < size)
    {
        while (i + kBlock <= size && std::memcmp(before + i, after + i, kBlock) == 0)
            i += kBlock;
        while (i < size && before[i] == after[i])
            ++i;
        if (i >= size)
            break;
        const std::size_t start = i;
        std::size_t end = i + 1;
        // Differences at 100 and 116 make one run of 17 bytes; at 100 and 117, with 16 equal bytes
        // between, they make two.
        for (std::size_t j = end; j < size && j - end < kJoinGap; ++j)
        {
            if (before[j] != after[j])
                end = j + 1;
        }
        Put32(out, offset + start);
        Put32(out, end - start);
        out.insert(out.end(), before + start, before + end);
        out.insert(out.end(), after + start, after + end);
        i = end;
    }
}

} // namespace

const char* EditHistory::UndoTitle() const
{
    return CanUndo() ? steps_[position_ - 1].title : nullptr;
}

const char* EditHistory::RedoTitle() const
{
    return CanRedo() ? steps_[position_].title : nullptr;
}

std::size_t EditHistory::MemoryBytes() const
{
    std::size_t bytes = sizeof *this + steps_.capacity() * sizeof(Step) +
                        regions_.capacity() * sizeof(Region) + scratch_.capacity() + open_.runs.capacity();
    for (const Step& step : steps_)
        bytes += step.runs.capacity();
    return bytes;
}

void EditHistory::Clear()
{
    steps_.clear();
    position_ = 0;
    saved_ = 0;
}

void EditHistory::SetSaved(bool atCurrent)
{
    if (atCurrent)
        saved_ = static_cast<long long>(position_);
    // While an edit is being recorded, its step will stand for the change.
    else if (AtSavedState() && depth_ == 0)
        saved_ = -1;
}

const EditHistory::Step* EditHistory::Undo(std::span<std::uint8_t> database)
{
    if (!CanUndo() || depth_ > 0)
        return nullptr;
    const Step& step = steps_[--position_];
    // Later runs may cover earlier ones: they are undone first.
    std::vector<std::size_t> starts;
    // Lengths allow walking forwards only, so the starts are collected first. If one record
    // touches a byte at A, again at B, and leaves it at C, the runs hold A to C and B to C: undone
    // backwards it ends as A, forwards as B.
    for (std::size_t at = 0; at < step.runs.size(); at += 8 + 2 * Get32(&step.runs[at + 4]))
        starts.push_back(at);
    for (auto it = starts.rbegin(); it != starts.rend(); ++it)
    {
        const std::uint8_t* run = &step.runs[*it];
        std::memcpy(database.data() + Get32(run), run + 8, Get32(run + 4));
    }
    return &step;
}

const EditHistory::Step* EditHistory::Redo(std::span<std::uint8_t> database)
{
    if (!CanRedo() || depth_ > 0)
        return nullptr;
    const Step& step = steps_[position_++];
    for (std::size_t at = 0; at < step.runs.size();)
    {
        const std::uint8_t* run = &step.runs[at];
        const std::size_t length = Get32(run + 4);
        std::memcpy(database.data() + Get32(run), run + 8 + length, length);
        at += 8 + 2 * length;
    }
    return &step;
}

EditRecord::EditRecord(CVelmor2Doc& doc, const char* title) : doc_(doc), history_(doc.history_)
{
    if (history_.depth_++ == 0)
    {
        history_.open_ = {};
        history_.open_.title = title;
        if (doc.Host() != nullptr)
            history_.open_.place = doc.Host()->CurrentPlace();
        history_.regions_.clear();
        history_.scratch_.clear();
    }
    firstRegion_ = history_.regions_.size();
    // Fixed here for the record's whole life: if an enclosing record has already touched
    // something, this one's touches are ignored, so the enclosing record must have touched all
    // that this one changes.
    covered_ = history_.covered_ > 0;
}

EditRecord::~EditRecord()
{
    auto& regions = history_.regions_;
    auto& scratch = history_.scratch_;
    if (firstRegion_ < regions.size())
    {
        const auto* database = reinterpret_cast<const std::uint8_t*>(&doc_.db);
        for (std::size_t r = firstRegion_; r < regions.size(); ++r)
        {
            const auto& region = regions[r];
            AppendRuns(history_.open_.runs, region.offset, scratch.data() + region.kept,
                       database + region.offset, region.size);
        }
        // Regions and copies work as stacks: cutting them back leaves the enclosing record's
        // entries in place.
        scratch.resize(regions[firstRegion_].kept);
        regions.resize(firstRegion_);
    }
    if (covering_)
        --history_.covered_;
    if (--history_.depth_ > 0 || history_.open_.runs.empty())
        return;
    // A new step drops the steps that could be redone; the saved state may go with them.
    history_.steps_.resize(history_.position_);
    // Saved at 5, undone to 3, then edited: position 5 can be reached again with other content, so
    // the saved mark must go.
    if (history_.saved_ > static_cast<long long>(history_.position_))
        history_.saved_ = -1;
    history_.open_.runs.shrink_to_fit();
    history_.steps_.push_back(std::move(history_.open_));
    history_.open_ = {};
    ++history_.position_;
    doc_.FollowHistory();
}

// Call it before changing the bytes, with a range inside the document's database, because the
// offset is taken from the database's start.
EditRecord& EditRecord::Touch(const void* begin, std::size_t bytes)
{
    if (covered_ || bytes == 0)
        return *this;
    const auto* from = static_cast<const std::uint8_t*>(begin);
    const auto offset = static_cast<std::size_t>(from - reinterpret_cast<const std::uint8_t*>(&doc_.db));
    auto& scratch = history_.scratch_;
    history_.regions_.push_back({offset, bytes, scratch.size()});
    scratch.insert(scratch.end(), from, from + bytes);
    if (!covering_)
    {
        covering_ = true;
        ++history_.covered_;
    }
    return *this;
}

// Relies on groupCount standing before currentService in the settings; a count moved outside that
// span would no longer be recorded.
EditRecord& EditRecord::TouchCounts()
{
    // groupCount to currentService: the counts and current positions, with the bytes between.
    const auto& st = doc_.db.settings;
    const auto* first = reinterpret_cast<const std::uint8_t*>(&st.groupCount);
    const auto* last = reinterpret_cast<const std::uint8_t*>(&st.currentService) + sizeof st.currentService;
    return Touch(first, static_cast<std::size_t>(last - first));
}

// Asks only for the entries in use at the call, so a slot filled behind them needs its own touch.
EditRecord& EditRecord::TouchMembers(int group)
{
    const FavouriteGroup& g = doc_.db.groups[static_cast<std::size_t>(group)];
    Touch(g.count);
    return TouchEntries(g.members, 0, g.MembersInUse());
}

EditRecord& EditRecord::TouchAllMembers()
{
    for (int g = 0; g < doc_.db.GroupsInUse(); ++g)
        TouchMembers(g);
    return *this;
}

// Copies the whole database for the length of the record, but the step still keeps only the runs
// that differ.
EditRecord& EditRecord::TouchAll()
{
    return Touch(doc_.db);
}

} // namespace velmor2
