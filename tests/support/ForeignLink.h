#pragma once
// A side file's name taken by a symbolic link in a folder that others may
// write, leading to a private file of the user, with the link owned by
// another user, by the user or by the folder's owner.  Making a link of
// another user takes root: the tests run as root, set the scene up in a child
// process (see ChildRun.h) and drop to an unprivileged user there for good
// before the program's code runs.

#include "support/UnprivilegedUser.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

// A user other than the one the program runs as (kUnprivilegedUser).
constexpr uid_t kOtherUser = 65533;

struct LinkOwnerCase {
    const char* name;
    uid_t owner;
    bool followed; // the link may be written through
};

// The folder that holds the link belongs to root.
inline const LinkOwnerCase kLinkOwnerCases[] = {
    {"another user's link", kOtherUser, false},
    {"the user's own link", kUnprivilegedUser, true},
    {"the folder owner's link", 0, true},
};

// The case of kLinkOwnerCases named `name`.
inline LinkOwnerCase linkOwnerCase(const QString& name) {
    for (const LinkOwnerCase& c : kLinkOwnerCases)
        if (name == QLatin1String(c.name)) return c;
    ADD_FAILURE() << "no such case " << name.toStdString();
    return kLinkOwnerCases[0];
}

// The names of kLinkOwnerCases, for inChildProcess.
inline QStringList linkOwnerCaseNames() {
    QStringList names;
    for (const LinkOwnerCase& c : kLinkOwnerCases) names << QString::fromLatin1(c.name);
    return names;
}

// The scene, set up in `top` (a fresh folder of root's): "shared", root's
// folder that everyone may write, holding a link named each of `linkNames`,
// owned by `linkOwner`; "home",
// the user's private folder, holding "private", 1,160 bytes of text that only
// the user may read.  Then this process becomes the user for good and
// "shared" its current directory.  Fatal failures where any step fails.
class ForeignLinkScene {
public:
    ForeignLinkScene(const QString& top, const QStringList& linkNames, uid_t linkOwner)
        : shared_(QDir(top).filePath(QStringLiteral("shared"))),
          privateFile_(QDir(top).filePath(QStringLiteral("home/private"))) {
        QByteArray text;
        while (text.size() < 1160) text += "a private line of the user's own notes\n";
        text_ = text.left(1160);
        set(top, linkNames, linkOwner);
    }

    QString link(const QString& name) const { return QDir(shared_).filePath(name); }
    QString privateFile() const { return privateFile_; }
    QByteArray privateText() const { return text_; }
    // The private file's bytes as they stand.
    QByteArray privateNow() const {
        QFile file(privateFile_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

private:
    static QByteArray native(const QString& path) { return QFile::encodeName(path); }

    void set(const QString& top, const QStringList& linkNames, uid_t linkOwner) {
        const QString home = QDir(top).filePath(QStringLiteral("home"));
        ASSERT_TRUE(QDir().mkdir(shared_));
        ASSERT_TRUE(QDir().mkdir(home));
        {
            QFile file(privateFile_);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(text_), text_.size());
        }
        for (const QString& name : linkNames) {
            const QByteArray linkPath = native(link(name));
            ASSERT_EQ(::symlink(native(privateFile_).constData(), linkPath.constData()), 0);
            ASSERT_EQ(::lchown(linkPath.constData(), linkOwner, kUnprivilegedGroup), 0);
        }
        // The user may clear the top folder away at the end; "shared" stays
        // root's, but not sticky, so that anyone may put a link there.
        ASSERT_EQ(::chown(native(top).constData(), kUnprivilegedUser, kUnprivilegedGroup), 0);
        ASSERT_EQ(::chmod(native(top).constData(), 0755), 0);
        ASSERT_EQ(::chmod(native(shared_).constData(), 0777), 0);
        ASSERT_EQ(::chown(native(home).constData(), kUnprivilegedUser, kUnprivilegedGroup), 0);
        ASSERT_EQ(::chmod(native(home).constData(), 0700), 0);
        ASSERT_EQ(::chown(native(privateFile_).constData(), kUnprivilegedUser, kUnprivilegedGroup), 0);
        ASSERT_EQ(::chmod(native(privateFile_).constData(), 0600), 0);
        ASSERT_TRUE(becomeOrdinaryUser());
        ASSERT_TRUE(QDir::setCurrent(shared_));
    }

    QString shared_;
    QString privateFile_;
    QByteArray text_;
};

} // namespace testsupport
