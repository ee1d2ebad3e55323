#pragma once
// A box's copies of its own text (the clipboard's copy and cut, the X
// selection, a drag) carry a format of their own that names the box, so that
// the box knows them again whatever was copied or selected since.  Such a
// copy is the box's text already, what only a file or the radio put there
// included, and goes back into the box whole; text from anywhere else (another
// box, another program, this box before it took another field) passes the
// box's rule.

#include <QByteArray>

class QMimeData;
class QString;

namespace platform {

class OwnCopyMark {
public:
    // A mark no other box, in this program or another, carries.
    OwnCopyMark();

    // A copy of `text` with the mark; the caller owns it.
    QMimeData* copyOf(const QString& text) const;
    bool marks(const QMimeData* data) const;

    // The copies made so far are no longer the box's own: it now holds
    // another field, under another rule.
    void renew();

private:
    QByteArray token_;
};

} // namespace platform
