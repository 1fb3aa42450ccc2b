#pragma once
// The per-user settings store of the editor: the recent-file list, the port chosen last and the
// editor's few options and the main window's placement.
#include <QSettings>

#include <memory>

namespace velmor2::gui
{

inline constexpr const char* kSettingsCompany = "Local AppWizard-Generated Applications";
inline constexpr const char* kAppTitle = "Velmor2";

// Whether the first save over a file in a run keeps the file replaced as NAME.bak (on by default).
inline constexpr const char* kKeepBackupKey = "Options/KeepBackup";

// Whether the "Group/Channel" page shows its lists as tables (View > Details; off by default).
inline constexpr const char* kDetailsViewKey = "View/Details";
// The language chosen in Tools > Language ("de"); absent, the editor follows the system's.
inline constexpr const char* kLanguageKey = "Options/Language";

// The store under the company key and the application title, in the user's scope. Tests move it
// with QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir).
[[nodiscard]] inline std::unique_ptr<QSettings> OpenSettings()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QString::fromLatin1(kSettingsCompany), QString::fromLatin1(kAppTitle));
}

} // namespace velmor2::gui
