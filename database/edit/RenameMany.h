#pragma once
// Many names changed at once: every match of a text or a regular expression in the names of the
// services of one list (or of the satellites) replaced, checked before anything changes, and
// applied as one step.
#include "database/model/CVelmor2Doc.h"

#include <string>
#include <vector>

namespace velmor2
{

struct RenameOptions
{
    std::string find;        // UTF-8
    std::string replace;     // UTF-8; with `regex`, $1 names the first group, $& the whole match, $$ a $
    int group = -1;          // the services this group lists; -1 every service
    bool satellites = false; // the satellites' names instead of the services'
    bool regex = false;
    bool ignoreCase = false;
};

struct RenameChange
{
    int index = 0;       // the service's or satellite's
    std::string oldName; // UTF-8
    std::string newName; // UTF-8
    std::string stored;  // the new name's bytes, when it can be stored
    std::string refusal; // why the new name cannot be stored: empty, too long, a character
};

struct RenamePlan
{
    bool satellites = false;
    // Why nothing can be renamed at all: the pattern, the replacement or the list; empty when the
    // changes below are what the rename does.
    std::string error;
    std::vector<RenameChange> changes; // every name that changes, in table (or list) order
    int refused = 0;                   // changes with a refusal

    [[nodiscard]] bool Applicable() const { return error.empty() && refused == 0; }
};

// The names the rename changes in this database; `doc` is not touched.
[[nodiscard]] RenamePlan PlanRename(const CVelmor2Doc& doc, const RenameOptions& options);

// Applies a plan made for this database as one step "Rename Many"; nothing when the plan is not
// applicable. Whether a name changed.
bool ApplyRename(CVelmor2Doc& doc, const RenamePlan& plan);

} // namespace velmor2
