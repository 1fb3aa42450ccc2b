#pragma once
// The document: one receiver database, how it enters and leaves the system as image buffers (the
// files are database/io's) and the edit operations the pages use. Plain C++: where the editor needs the GUI
// (refreshing the view, the modified flag) it calls its DocumentHost. A refusal is never shown
// here: it comes back as a DocResult, and the caller (the editor or the CLI) shows it once.
#include "database/edit/EditHistory.h"
#include "database/edit/RecordFields.h"
#include "database/model/ChannelDatabase.h"
#include "database/model/DocResult.h"
#include "database/model/ModelLayout.h"
#include "database/model/ModelTable.h"
#include "database/model/Translate.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmor2
{

class DocumentHost
{
  public:
    virtual ~DocumentHost() = default;
    // Rebuild the sheet and refill both pages after a successful import.
    virtual void RefreshAfterLoad() {}
    virtual void ModifiedChanged(bool /*modified*/) {}
    // Where the user stands as an edit begins; the history gives it back with the step.
    [[nodiscard]] virtual EditPlace CurrentPlace() const { return {}; }
};

inline constexpr const char* kInvalidMagicNumber = TranslateLater("CVelmor2Doc", "Invalid Magic Number");

// What AddToGroup did. The values are the codes `velmor2-cli edit` prints for it.
enum class AddToGroupResult : int
{
    Added = 0,
    AlreadyMember = 1,
    GroupFull = 2,
    NoSuchGroupOrService = -1
};

// What a reordering of one group did: `changed` when the members' order is not what it was;
// `refusal` says, for the user, why arguments naming no group or no member were refused (nothing
// changed then).
struct ReorderResult
{
    bool changed = false;
    std::string refusal;
    // A move's members where they are now, in the order they stand (empty for a sort).
    std::vector<int> placed{};

    [[nodiscard]] bool Refused() const { return !refusal.empty(); }
};

// What SortGroup orders a group's members by. A stable sort: members with equal keys keep their
// order; members that name no service in use go last.
enum class SortKey
{
    Name,         // the service's name, case-insensitively as the user reads it
    Satellite,    // the name of the satellite of its transponder, then the transponder's frequency
    ServiceId,    // the service ID
    ScrambledLast // free-to-air first, scrambled last
};

// The names `velmor2-cli edit` and the editor give the keys: "name", "satellite", "serviceId",
// "scrambledLast".
[[nodiscard]] const char* SortKeyName(SortKey key);
[[nodiscard]] std::optional<SortKey> SortKeyFromName(std::string_view name);
inline constexpr SortKey kSortKeys[] = {SortKey::Name, SortKey::Satellite, SortKey::ServiceId,
                                        SortKey::ScrambledLast};

// The values of a new service, as the Program Info dialog collects them.
struct NewService
{
    int transponder = 0;
    std::string name; // stored name bytes
    int type = 0;     // 0 UNKNOWN, 1 TV, 2 RADIO
    int ageLimit = 0;
    bool cas = false;
    bool lock = false;
    std::uint32_t videoPid = 0;
    std::uint32_t audioPid = 0;
    std::uint32_t pcrPid = 0;
    std::uint32_t teletextPid = 0;
    std::uint32_t pmtPid = 0;
    std::uint32_t serviceId = 0;
};

class CVelmor2Doc
{
  public:
    explicit CVelmor2Doc(DocumentHost* host = nullptr);
    ~CVelmor2Doc();
    CVelmor2Doc(const CVelmor2Doc&) = delete;
    CVelmor2Doc& operator=(const CVelmor2Doc&) = delete;

    void SetHost(DocumentHost* host) { host_ = host; }
    [[nodiscard]] DocumentHost* Host() const { return host_; }

    // --- The database and its counts ---------------------------------------------------------
    ChannelDatabase db;
    bool hasDatabase = false;
    std::uint32_t modelId = 0;
    std::array<std::unique_ptr<ModelLayout>, kModelCount> layouts; // one slot per model, at most one filled
    ModelLimits limits{};
    // The counts of the tables are the ones the settings hold; an edit changes them there.
    [[nodiscard]] int NumSatellites() const { return db.settings.satelliteCount; }
    [[nodiscard]] int NumTransponders() const { return db.settings.transponderCount; }
    [[nodiscard]] int NumServices() const { return db.settings.serviceCount; }
    [[nodiscard]] int NumGroups() const { return db.settings.groupCount; }
    std::array<std::uint8_t, kImageHeaderSize> imageHeader{};
    // The bytes that the header's image size announces past the model's image, as loaded. A file is
    // saved with them behind the image, so that it keeps the length its (unchanged) header gives.
    std::vector<std::uint8_t> imageTail;

    // The framework's modified flag.
    void SetModifiedFlag(bool modified = true);
    [[nodiscard]] bool IsModified() const { return modified_; }

    // --- Models ------------------------------------------------------------------------------
    // Stages a fresh layout of the model; false, with no layout staged, for an unknown ModelId.
    bool SelectModel(std::uint32_t id);
    [[nodiscard]] ModelLayout* Layout() const; // the layout of modelId, or nullptr

    // --- Images ------------------------------------------------------------------------------
    // Tests a buffer (64-byte header, then the image) without touching the document: header
    // present, known ModelId, image size within 0xE0000 and not below the model's image length,
    // the buffer long enough, every count within the model's capacity.
    [[nodiscard]] static DocResult CheckImage(ConstBytes buffer);
    // Decodes a buffer into the database. A refused buffer leaves the document exactly as it was
    // and its reason comes back.
    DocResult DecodeImage(ConstBytes buffer);
    // Encodes into `buffer` of kWorkBufferSize bytes; `length` receives the bytes written, header
    // included, or 0 when there is no model to encode.
    void EncodeImage(std::uint8_t* buffer, std::int32_t& length);
    [[nodiscard]] std::vector<std::uint8_t> EncodeImage();

    // --- Family conversions ------------------------------------------------------------------
    void ImportDatabase(std::uint32_t id);
    void ExportDatabase(std::uint32_t id);
    void RefreshAfterLoad();

    // --- Edit operations ---------------------------------------------------------------------
    void DeleteSatellite(int s);
    void DeleteTransponder(int t);
    // Deletes several transponders (indices in use, in any order) with their services, as
    // DeleteTransponder would one by one, lowest index first, with one pass over the services and
    // the groups.
    void DeleteTransponders(std::vector<int> transponders);
    // Deletes several satellites (indices in use, in any order) with their transponders and
    // services, as DeleteSatellite would one by one, highest index first: one step.
    void DeleteSatellites(std::vector<int> satellites);
    void DeleteService(int v);
    // Deletes several services (indices in use, in any order) as DeleteService would one by one,
    // highest index first, with one pass over the groups.
    void DeleteServices(std::vector<int> services);
    void RemoveFromGroup(int g, int v, bool renumber);
    bool AddSatellite(std::string_view name);
    // False when refused: an append at capacity, or an index or satellite naming no record.
    bool SetTransponder(std::uint32_t frequency, std::uint32_t symbolRate, int polarisation, int satellite,
                        int index);
    bool AddService(const NewService& values);
    // A full group is reported before a service it already lists.
    AddToGroupResult AddToGroup(int g, int v);
    bool AddGroup(std::string_view name);
    void DeleteGroup(int g);
    bool RenameGroup(int g, std::string_view name);
    // Places the member at `fromRow` in front of the member at `toRow`, or at the end when
    // `toRow` is -1 or the group's count.
    void MoveInGroup(int group, int fromRow, int toRow);
    // Takes the members at `positions` (each once, in any order) out of the group, keeping their
    // relative order, and puts them back as one block that starts at position `to` of the members
    // that remain (past their end: at the end). One pass over the group.
    ReorderResult MoveManyInGroup(int group, std::span<const int> positions, int to);
    // Moves each member at `positions` (each once, in any order) one place up (towards position
    // 0) or down, so the ones between them stay between them: past the next member that is
    // neither moved nor at one of `hidden` (the rows a filter hides, which a move passes over and
    // which keep their order). A member at the end of its way, or behind a moved member that
    // stays, stays too. A position both moved and hidden is refused.
    ReorderResult MoveEachInGroup(int group, std::span<const int> positions, bool down,
                                  std::span<const int> hidden = {});
    // Reorders the group's members once by `key`.
    ReorderResult SortGroup(int group, SortKey key);
    // Puts the members at `positions` (each once) into the places those positions hold, in the
    // order listed: the member at positions[0] into the lowest of them, and so on. Every position
    // of the group, listed in the order a view shows the rows, makes that the group's order.
    ReorderResult ReorderGroup(int group, std::span<const int> positions);
    // Set the given fields of one record (RecordFields.h) and nothing else. False, with nothing
    // changed, for an index outside the table or a value that names no field or does not fit it.
    bool UpdateSatellite(int s, const RecordFields& fields);
    bool UpdateService(int v, const RecordFields& fields);

    // --- Undo history ------------------------------------------------------------------------
    [[nodiscard]] const EditHistory& History() const { return history_; }
    // One step back or forward: where the step was made, or nothing when there is no step.
    // The modified flag follows: it is clear exactly at the state last saved or loaded.
    std::optional<EditPlace> Undo();
    std::optional<EditPlace> Redo();
    // Nothing to undo or redo, and the database as it is counts as saved (Open, New, Receive).
    void ClearHistory();

  private:
    friend class EditRecord;
    // The modified flag from the history: set unless at the saved state.
    void FollowHistory();
    [[nodiscard]] std::span<std::uint8_t> DatabaseBytes();

    EditHistory history_;

    DocumentHost* host_ = nullptr;
    bool modified_ = false;
};

} // namespace velmor2
