#pragma once
// The recent-file list, kept in the per-user settings store of the application ("Recent File
// List", entries File1 to FileN, most recent first). It is written back on every change.
#include <QString>
#include <QStringList>

namespace velmor2::gui
{

class RecentFileList
{
  public:
    explicit RecentFileList(int size);

    void Load();
    // Puts `path` first; an entry for the same file moves up; the oldest drops off a full list.
    void Add(const QString& path);
    void Remove(int index);

    [[nodiscard]] const QStringList& Entries() const { return entries_; }
    [[nodiscard]] int Size() const { return size_; }

    static constexpr const char* kSection = "Recent File List";

  private:
    void Save() const;

    int size_;
    QStringList entries_;
};

} // namespace velmor2::gui
