#pragma once

#include <QString>
#include <QTemporaryDir>

// A temporary folder for save tests, open to every user (for the tests that act as another one),
// with a cache folder of its own that holds the copies of interrupted saves while this lives.
class SaveFolder
{
public:
    SaveFolder();
    ~SaveFolder();
    SaveFolder(const SaveFolder &) = delete;
    SaveFolder &operator=(const SaveFolder &) = delete;

    // True once the folder, its cache folder and their permissions are all in place.
    bool ready() const { return m_ready; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    bool m_ready = false;
};
