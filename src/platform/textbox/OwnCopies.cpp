#include "platform/textbox/OwnCopies.h"

#include <QMimeData>
#include <QString>
#include <QUuid>

namespace platform {
namespace {

constexpr auto kOwnCopyFormat = QLatin1String("application/x-chanmira-own-copy");

} // namespace

OwnCopyMark::OwnCopyMark() { renew(); }

void OwnCopyMark::renew() { token_ = QUuid::createUuid().toRfc4122(); }

QMimeData* OwnCopyMark::copyOf(const QString& text) const {
    auto* data = new QMimeData;
    data->setText(text);
    data->setData(kOwnCopyFormat, token_);
    return data;
}

bool OwnCopyMark::marks(const QMimeData* data) const {
    // The formats first: another program's data is fetched only where it
    // offers the format at all.
    return data && data->hasText() && data->hasFormat(kOwnCopyFormat) && data->data(kOwnCopyFormat) == token_;
}

} // namespace platform
