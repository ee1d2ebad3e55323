#pragma once
#include <QDir>
#include <QTemporaryDir>

namespace testsupport {

// A fresh folder made the current directory for the guard's lifetime (the
// editors keep their defaults and settings files in the current directory).
class ScopedCurrentDir {
public:
    ScopedCurrentDir() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
    ~ScopedCurrentDir() { QDir::setCurrent(previous_); }
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return QDir(dir_.path()).filePath(name); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

} // namespace testsupport
