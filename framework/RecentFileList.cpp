/*
 * Keeps a bounded list of file paths in memory and mirrors it in the settings. Load fills the
 * list, and Add and Remove change it and save at once; a change made before Load would overwrite
 * the stored entries.
 */
#include "framework/RecentFileList.h"

#include "framework/AppSettings.h"
#include "framework/FileName.h"

namespace velmor2::gui
{

namespace
{
QString Key(int i)
{
    return QStringLiteral("File%1").arg(i + 1);
}

QString Canonical(const QString& path)
{
    return AbsoluteFileName(path);
}
} // namespace

RecentFileList::RecentFileList(int size) : size_(size) {}

void RecentFileList::Load()
{
    auto settings = OpenSettings();
    settings->beginGroup(QString::fromLatin1(kSection));
    entries_.clear();
    for (int i = 0; i < size_; ++i)
    {
        // Empty and repeated entries are skipped, so later ones move up; the store itself changes
        // only at the next save.
        const QString path = settings->value(Key(i)).toString();
        if (!path.isEmpty() && !entries_.contains(path))
            entries_.append(path);
    }
}

void RecentFileList::Add(const QString& path)
{
    const QString canonical = Canonical(path);
    entries_.removeAll(canonical);
    entries_.prepend(canonical);
    while (entries_.size() > size_)
        entries_.removeLast();
    Save();
}

void RecentFileList::Remove(int index)
{
    if (index < 0 || index >= entries_.size())
        return;
    entries_.removeAt(index);
    Save();
}

void RecentFileList::Save() const
{
    auto settings = OpenSettings();
    settings->beginGroup(QString::fromLatin1(kSection));
    // Runs over all slots, not just the entries: with size 4 and two entries, File3 and File4 are
    // removed so old paths cannot return.
    for (int i = 0; i < size_; ++i)
    {
        if (i < entries_.size())
            settings->setValue(Key(i), entries_[i]);
        else
            settings->remove(Key(i));
    }
}

} // namespace velmor2::gui
